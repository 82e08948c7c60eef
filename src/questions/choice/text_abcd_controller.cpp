// Text question, text answers.
#include "src/questions/choice/text_abcd_controller.h"

namespace velmora {

void TextABCDController::ShowQuestion(const Question& question) {
  UpdatePrices();
  if (QuestionText != nullptr) QuestionText->SetText(question.properties.Get(PropertyKey::Question).ToText());
  PlayState(QuestionScrollView, "fade-in");
  ShowAnswers(question);
}

void TextABCDController::HideAllElements() {
  ABCDController::HideAllElements();
  PlayState(QuestionScrollView, "fade-out");
}

}  // namespace velmora
