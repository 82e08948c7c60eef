#include "src/questions/keyboard/game_use_guess_hint_controller.h"

#include "engine/ui/text.h"
#include "src/questions/keyboard/answer_keyboard_controller.h"

namespace velmora {

void Game_UseGuessHintController::Setup() {
  if (RemoveUselessPriceText) RemoveUselessPriceText->SetText("Free");
  if (FillInPriceText) FillInPriceText->SetText("Free");
  if (RemoveUselessPriceIcon) RemoveUselessPriceIcon->SetActive(false);
  if (FillInPriceIcon) FillInPriceIcon->SetActive(false);
}

void Game_UseGuessHintController::OnClickHintRemoveUseless() {
  if (answerKeyboardController) answerKeyboardController->OnClickHintRemoveUseless();
}

void Game_UseGuessHintController::OnClickHintFillIn() {
  if (answerKeyboardController) answerKeyboardController->OnClickHintFillIn();
}

}  // namespace velmora
