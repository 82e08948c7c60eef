// Scene registration (see register_scenes.h).
#include "scenes/registry/register_scenes.h"

#include "engine/core/world.h"
#include "scenes/menu/menu_scene.h"
#ifdef VELMORA_HAS_GAME_SCENE
#include "scenes/game/game_scene.h"
#endif

namespace velmora {

std::string RegisterGameScenes(engine::World& world) {
  world.RegisterScene(kMenuScene, [](engine::World& w) { BuildMenuScene(w); });
#ifdef VELMORA_HAS_GAME_SCENE
  world.RegisterScene("GameScene", [](engine::World& w) { scenes::BuildGameScene(w); });
#endif
  return kMenuScene;
}

}  // namespace velmora
