// The one persistent owner of everything the game knows: the content (ContentLibrary),
// the player profile and the hand-over properties (PlayerProfile). A component of the
// menu scene that survives scene loads; a second one destroys itself at once.
#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/single_instance.h"
#include "src/content/content_library.h"
#include "src/profile/player_profile.h"
#include "src/profile/profile_storage.h"

namespace velmora {

class GameDataManager final : public engine::Behaviour,
                              public engine::SingleInstance<GameDataManager>,
                              public ContentLibrary,
                              public PlayerProfile {
 public:
  GameDataManager() : PlayerProfile(static_cast<const ContentLibrary&>(*this)) {}

  // Without a storage of its own it keeps userData.dat in the world's data folder.
  void UseStorage(std::unique_ptr<ProfileStorage> storage);

  void Awake() override;
  void Start() override;
  void UpdateTopBar() override;

 private:
  std::unique_ptr<ProfileStorage> storage_;
};

}  // namespace velmora
