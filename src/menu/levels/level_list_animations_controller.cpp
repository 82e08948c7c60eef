// The level list's sequences.
#include "src/menu/levels/level_list_animations_controller.h"

#include <utility>

#include "src/menu/main/screen_actions.h"

namespace velmora {

using menu::PlayOn;

engine::Sequence LevelListAnimationsController::FromCategoryChoice(std::vector<engine::GameObject*> levelButtons) {
  PlayOn(HeadingButtonContainer, "hb-show");
  for (engine::GameObject* button : levelButtons) PlayOn(button, "level-button-hidden");
  for (engine::GameObject* button : levelButtons) {
    co_await engine::Wait(kButtonStepSeconds);
    PlayOn(button, "level-button-show");
  }
  co_await engine::Wait(kShowSettleSeconds);
}

engine::Sequence LevelListAnimationsController::GoToCategoryChoice(std::vector<engine::GameObject*> levelButtons) {
  for (auto it = levelButtons.rbegin(); it != levelButtons.rend(); ++it) {
    PlayOn(*it, "level-button-hide");
    co_await engine::Wait(kButtonStepSeconds);
  }
  PlayOn(HeadingButtonContainer, "hb-hide");
  co_await engine::Wait(kHideSettleSeconds);
}

engine::Sequence LevelListAnimationsController::GoToGame(std::vector<engine::GameObject*> levelButtons) {
  PlayOn(LogoImage, "shrink");
  co_await GoToCategoryChoice(std::move(levelButtons));
}

}  // namespace velmora
