// An answer button that shows the answer as text; pressing it reports that text.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/questions/choice/abcd_answer_button.h"

namespace velmora {

class ABCDTextAnswerButton : public ABCDAnswerButton {
 public:
  void Setup(const std::string& answer, int answersCount) override;
  void SetColor(engine::Color color) override;
  void HandleClick() override;
  void MarkAsWrong() override;

  // Set in the button's template.
  engine::Text* ButtonText = nullptr;    // the answer, inside the button
  engine::Image* ButtonImage = nullptr;  // the button's background
};

}  // namespace velmora
