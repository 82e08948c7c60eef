// The guess screen for a question in text ("text" / "guess").
#pragma once

#include "src/questions/keyboard/guess_controller.h"

namespace velmora {

class TextGuessController final : public GuessController {
 public:
  using Controller::ShowQuestion;
  void ShowQuestion(const Question& question) override;
};

}  // namespace velmora
