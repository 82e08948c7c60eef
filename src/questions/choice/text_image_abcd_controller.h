// The four-choice screen for a question in text whose answers are pictures.
#pragma once

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "src/questions/choice/abcd_controller.h"

namespace velmora {

class TextImageABCDController : public ABCDController {
 public:
  using Controller::ShowQuestion;
  void ShowQuestion(const Question& question) override;
  void HideAllElements() override;

  // Set in the scene.
  engine::Text* QuestionText = nullptr;
  engine::GameObject* QuestionScrollView = nullptr;  // "fade-in", "fade-out"
};

}  // namespace velmora
