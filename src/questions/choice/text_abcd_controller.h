// The four-choice screen for a question in text with text answers.
#pragma once

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "src/questions/choice/abcd_controller.h"

namespace velmora {

class TextABCDController : public ABCDController {
 public:
  using Controller::ShowQuestion;
  void ShowQuestion(const Question& question) override;
  void HideAllElements() override;

  // Set in the scene.
  engine::Text* QuestionText = nullptr;
  engine::GameObject* QuestionScrollView = nullptr;  // "fade-in", "fade-out"
};

}  // namespace velmora
