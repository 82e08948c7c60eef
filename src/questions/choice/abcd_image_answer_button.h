// An answer button that shows the answer as a picture; pressing it reports the
// picture's place in the question's answer list.
#pragma once

#include "engine/ui/image.h"
#include "src/questions/choice/abcd_answer_button.h"

namespace velmora {

class ABCDImageAnswerButton : public ABCDAnswerButton {
 public:
  void Setup(const std::string& answer, int answersCount) override;
  void SetColor(engine::Color color) override;
  void HandleClick() override;
  void MarkAsWrong() override;

  // Set in the button's template.
  engine::Image* ButtonImage = nullptr;  // the button's background
  engine::Image* Image = nullptr;        // the answer's picture
};

}  // namespace velmora
