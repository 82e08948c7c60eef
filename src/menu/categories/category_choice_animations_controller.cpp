#include "src/menu/categories/category_choice_animations_controller.h"

#include "src/menu/main/screen_actions.h"

namespace velmora {

using menu::PlayOn;

engine::Sequence CategoryChoiceAnimationsController::Entrance() {
  for (engine::GameObject* container : {Category1Container, Category2Container, Category3Container})
    PlayOn(container, "category-not-visible");
  PlayOn(HeadingButtonContainer, "hb-show");
  co_await engine::Wait(0.2f);
  PlayOn(Category1Container, "category-show-left");
  co_await engine::Wait(0.1f);
  PlayOn(Category2Container, "category-show-right");
  co_await engine::Wait(0.1f);
  PlayOn(Category3Container, "category-show-left");
  co_await engine::Wait(0.5f);
}

engine::Sequence CategoryChoiceAnimationsController::Exit() {
  PlayOn(HeadingButtonContainer, "hb-hide");
  co_await engine::Wait(0.1f);
  PlayOn(Category1Container, "category-hide-left");
  co_await engine::Wait(0.1f);
  PlayOn(Category2Container, "category-hide-right");
  co_await engine::Wait(0.1f);
  PlayOn(Category3Container, "category-hide-left");
  co_await engine::Wait(0.7f);
}

engine::Sequence CategoryChoiceAnimationsController::FromMainMenu() { return Entrance(); }
engine::Sequence CategoryChoiceAnimationsController::FromMixedLevelChoice() { return Entrance(); }
engine::Sequence CategoryChoiceAnimationsController::GoToMainMenu() { return Exit(); }
engine::Sequence CategoryChoiceAnimationsController::GoToMixedLevelChoice() { return Exit(); }

}  // namespace velmora
