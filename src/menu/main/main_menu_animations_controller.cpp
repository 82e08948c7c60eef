#include "src/menu/main/main_menu_animations_controller.h"

#include "src/menu/main/screen_actions.h"

namespace velmora {

using menu::PlayOn;

engine::Sequence MainMenuAnimationsController::ShowButtons() {
  menu::SetShown(ShopButtonContainer, true);
  PlayOn(PlayContainer, "play-show");
  co_await engine::Wait(0.2f);
  PlayOn(RateMoreContainer, "rate-more-show");
  PlayOn(ShopButtonContainer, "shop-show");
  co_await engine::Wait(0.5f);
}

engine::Sequence MainMenuAnimationsController::HideButtons() {
  PlayOn(PlayContainer, "play-hide");
  co_await engine::Wait(0.2f);
  PlayOn(RateMoreContainer, "rate-more-hide");
  PlayOn(ShopButtonContainer, "shop-hide");
  co_await engine::Wait(0.8f);
}

}  // namespace velmora
