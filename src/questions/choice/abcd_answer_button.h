// The behaviour on each pooled answer button of a four-choice screen: it knows whether
// it holds the right answer and tells its screen when it is pressed. The text and
// picture variants fill and colour it.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace velmora {

class ABCDController;

class ABCDAnswerButton : public engine::Behaviour {
 public:
  // Fills the button with one answer; `answersCount` is how many answers the question has.
  virtual void Setup(const std::string& answer, int answersCount) {
    (void)answer;
    (void)answersCount;
  }
  virtual void SetColor(engine::Color color) { (void)color; }
  // Bound to the button's press.
  virtual void HandleClick() {}
  virtual void MarkAsWrong() {}

  void SetCorrect(bool correct) { isCorrect = correct; }
  bool IsCorrect() const { return isCorrect; }
  void SetABCDController(ABCDController* controller) { abcdController = controller; }

  bool isCorrect = false;
  ABCDController* abcdController = nullptr;
  // Where this answer stands in the question's "answers" list (-1 before the first
  // question): what a picture answer reports, since it has no text of its own.
  int answerIndex = -1;
};

}  // namespace velmora
