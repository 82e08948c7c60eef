#include "src/game/session/gameplay_controller.h"

namespace velmora {

void GameplayController::SetButtonsEnabled(bool enabled) {
  if (UntouchableOverlay != nullptr) UntouchableOverlay->SetActive(!enabled);
}

}  // namespace velmora
