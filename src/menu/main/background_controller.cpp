#include "src/menu/main/background_controller.h"

#include "src/menu/main/screen_actions.h"

namespace velmora {

void BackgroundController::MoveLeft() {
  menu::PlayOn(BackgroundImage, "move-left");
  menu::PlayOn(BackgroundStatueImage, "move-left-statue");
}

void BackgroundController::MoveRight() {
  menu::PlayOn(BackgroundImage, "move-right");
  menu::PlayOn(BackgroundStatueImage, "move-right-statue");
}

}  // namespace velmora
