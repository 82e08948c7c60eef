// A true/false answer button: the answer, then the verdict.
#include "src/questions/base/true_false_button.h"

#include "src/questions/base/true_false_controller.h"

namespace velmora {

void TrueFalseButton::HandleClick() {
  if (trueFalseController == nullptr) return;
  trueFalseController->SetPlayerAnswer(answer);
  if (isCorrect)
    trueFalseController->Correct();
  else
    trueFalseController->Wrong();
}

}  // namespace velmora
