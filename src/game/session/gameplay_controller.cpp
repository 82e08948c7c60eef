// The round controllers' common base: the touch-blocking overlay.
#include "src/game/session/gameplay_controller.h"

namespace velmora {

void GameplayController::SetButtonsEnabled(bool enabled) {
  if (UntouchableOverlay != nullptr) UntouchableOverlay->SetActive(!enabled);
}

}  // namespace velmora
