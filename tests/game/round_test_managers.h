// The managers a round test's menu scene holds: a data manager on a fresh in-memory
// profile, the sound manager and analytics into a recording client.
#pragma once

#include <memory>

#include "engine/core/world.h"
#include "platform/testing/fake_analytics_client.h"
#include "src/profile/game_data_manager.h"
#include "src/services/analytics_manager.h"
#include "src/services/sound_manager.h"

namespace velmora::testing {

// Every load gets its own storage and client, but only the first scene's survive as the
// instances, so those are the ones kept in `storage` and `analytics`.
inline void AddRoundTestManagers(engine::World& world, MemoryProfileStorage*& storage,
                                 platform::FakeAnalyticsClient*& analytics) {
  auto& manager = world.CreateObject("GameDataManager").AddComponent<GameDataManager>();
  auto memory = std::make_unique<MemoryProfileStorage>();
  if (storage == nullptr) storage = memory.get();
  manager.UseStorage(std::move(memory));

  world.CreateObject("SoundManager").AddComponent<SoundManager>().AudioClips = SoundManager::AllSoundNames();

  auto fake = std::make_unique<platform::FakeAnalyticsClient>();
  if (analytics == nullptr) analytics = fake.get();
  world.CreateObject("AnalyticsManager").AddComponent<AnalyticsManager>(std::move(fake));
}

}  // namespace velmora::testing
