#include "src/questions/keyboard/text_guess_controller.h"

namespace velmora {

void TextGuessController::ShowQuestion(const Question& question) {
  ShowQuestionText(question);
  SetupKeyboard(question);
  Play(QuestionScrollView, "fade-in");
  ShowButtons();
  StartHintCountdown();
}

}  // namespace velmora
