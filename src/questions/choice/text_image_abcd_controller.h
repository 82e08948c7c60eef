// The four-choice screen for a question in text whose answers are pictures.
#pragma once

#include "src/questions/choice/abcd_controller.h"

namespace velmora {

class TextImageABCDController : public ABCDController {
 public:
  using Controller::ShowQuestion;
  void ShowQuestion(const Question& question) override;
};

}  // namespace velmora
