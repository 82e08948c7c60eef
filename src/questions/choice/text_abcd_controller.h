// The four-choice screen for a question in text with text answers.
#pragma once

#include "src/questions/choice/abcd_controller.h"

namespace velmora {

class TextABCDController : public ABCDController {
 public:
  using Controller::ShowQuestion;
  void ShowQuestion(const Question& question) override;
};

}  // namespace velmora
