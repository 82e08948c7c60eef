// The content of the skip confirmation popup: yes submits whatever has been typed, cancel
// goes back to the question.
#pragma once

#include "engine/core/behaviour.h"

namespace velmora {

class AnswerKeyboardController;

class Game_SkipQuestionSure final : public engine::Behaviour {
 public:
  // Bound to the template's yes and cancel buttons.
  void OnClickYes();
  void OnClickCancel();

  // Set by the keyboard that opens the popup.
  AnswerKeyboardController* answerKeyboardController = nullptr;
};

}  // namespace velmora
