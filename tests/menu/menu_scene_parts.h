// Pieces every code-built menu scene in the menu tests starts from: the managers, the
// full-screen screen objects and animators with simple named states.
#pragma once

#include <initializer_list>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/animator.h"
#include "src/profile/game_data_manager.h"
#include "src/services/sound_manager.h"

namespace velmora::testing {

// An animator with simple states under the given names.
inline engine::Animator& Animated(engine::GameObject& object, std::initializer_list<const char*> states) {
  auto& animator = object.AddComponent<engine::Animator>();
  for (const char* state : states)
    animator.AddState(state, engine::AnimationState{}.Opacity(engine::Track::Tween(0.0f, 1.0f, 0.2f)));
  return animator;
}

// A screen stretched over the canvas, shown or hidden.
inline engine::GameObject& MenuScreen(engine::World& world, const char* name, bool shown) {
  engine::GameObject& screen = world.CreateObject(name);
  screen.Rect().Stretch();
  screen.SetActive(shown);
  return screen;
}

// The data manager and the sound manager. Only the first scene's data manager gets the
// in-memory profile and is remembered in `data`: later ones are duplicates it destroys.
inline void AddMenuManagers(engine::World& world, GameDataManager*& data, MemoryProfileStorage*& storage) {
  auto& manager = world.CreateObject("GameDataManager").AddComponent<GameDataManager>();
  if (data == nullptr) {
    auto memory = std::make_unique<MemoryProfileStorage>();
    storage = memory.get();
    manager.UseStorage(std::move(memory));
    data = &manager;
  }
  auto& sounds = world.CreateObject("SoundManager").AddComponent<SoundManager>();
  sounds.AudioClips = SoundManager::AllSoundNames();
}

}  // namespace velmora::testing
