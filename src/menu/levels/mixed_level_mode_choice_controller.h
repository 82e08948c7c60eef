// The mode choice of a multi-mode mixed level: one tickable button per mode, a start
// button that works once at least one mode is ticked, and the paid unlock of a locked
// mode. The round plays the ticked modes.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/scheduler.h"
#include "src/common/value.h"
#include "src/content/content_records.h"

namespace engine {
class Text;
}  // namespace engine

namespace velmora {

class ShopController;
class SimpleObjectPool;

class MixedLevelModeChoiceController final : public engine::Behaviour {
 public:
  static constexpr float kSetupDelaySeconds = 1.0f;
  // The start button's opacity without and with a ticked mode.
  static constexpr float kStartDisabledOpacity = 0.5f;
  static constexpr float kStartEnabledOpacity = 1.0f;

  // The back key runs GoBack while this screen is shown.
  void Update(float seconds) override;

  // Heading and mode buttons, nothing ticked; the screen reacts 1 s later.
  void Setup();
  void SetupHeading();
  void SetupLevels();
  void FinishSetup() { setupDone = true; }
  void ClearLevels();

  // A mode button was ticked or unticked.
  void OnClickCheckbox(const Category& category, bool checkboxChecked);
  // Bound to StartButton.
  void OnClickStart();
  // Starts a mixed round over the ticked modes.
  void GoToNextScreen();
  void ShowLevelLockedPopup(const Category& category);
  // The locked popup's "UNLOCK".
  void TryToUnlockLevel(const Category& category);
  // The back button and the back key.
  void GoBack();
  void GoToPreviousScreen();
  void SetCategory(const Category& category) { currentCategory = &category; }

  // Set in the scene.
  engine::GameObject* MixedLevelModeChoice = nullptr;
  engine::GameObject* MixedLevelChoice = nullptr;
  engine::Text* CategoryNameText = nullptr;
  engine::Text* CategoryPointsText = nullptr;
  engine::GameObject* StartButton = nullptr;  // its opacity shows whether a start is possible
  SimpleObjectPool* levelButtonObjectPool = nullptr;
  engine::GameObject* levelButtonParent = nullptr;
  ::velmora::ShopController* ShopController = nullptr;

  // State.
  const Category* currentCategory = nullptr;  // the multi-mode level
  int categoryPoints = 0;
  std::vector<engine::GameObject*> levelButtonObjects;  // in mode order
  bool setupDone = false;
  // The ticked modes in the order they were ticked; this very list is handed to the
  // round as "game_categories".
  std::shared_ptr<CategoryList> categoriesChecked = std::make_shared<CategoryList>();

 private:
  // Sets every listed mode button up again with its own mode (which unticks it).
  void SetupButtons();
  void UpdateStartButton();
  void CancelFinishSetup();
  engine::TimerHandle finishSetup_;
};

}  // namespace velmora
