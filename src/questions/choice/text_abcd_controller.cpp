// Text question, text answers.
#include "src/questions/choice/text_abcd_controller.h"

namespace velmora {

void TextABCDController::ShowQuestion(const Question& question) {
  UpdatePrices();
  ShowQuestionText(question);
  ShowAnswers(question);
}

}  // namespace velmora
