// The menu scene's slide-in settings panel: the sound-effect and music switches and
// the buttons to rate the game, leave feedback, see the maker's other games and open
// the shop.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace engine {
class Image;
}

namespace velmora {

class ShopController;

class SettingsPanelController final : public engine::Behaviour {
 public:
  static constexpr engine::Color kSwitchOn{0.0f, 0.68f, 0.82f};
  static constexpr engine::Color kSwitchOff{0.5f, 0.5f, 0.5f};

  void ToggleSettings();
  void ToggleSound();
  void ToggleMusic();
  void OpenShop();
  void RateGame();
  void LeaveFeedback();
  void MoreGames();
  void CheckSoundsAndMusicIcons();

  void Start() override;

  // Wired by the scene.
  velmora::ShopController* ShopController = nullptr;
  engine::GameObject* SettingsPanel = nullptr;  // animator with "settings-show" and "settings-hide"
  engine::GameObject* UntouchableOverlay = nullptr;
  engine::Image* SoundsButtonImage = nullptr;
  engine::Image* MusicButtonImage = nullptr;

  bool isOpen = false;
};

}  // namespace velmora
