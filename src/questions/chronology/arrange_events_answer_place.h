// One of the four places of the put-in-order screen: holds at most one event card.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

namespace velmora {

class ArrangeEventsController;

class ArrangeEventsAnswerPlace : public engine::Behaviour {
 public:
  // Takes `answerButton`. A card already here is pushed off the place, loose
  // ("answer-fill"); an empty place sounds "answer-unfill".
  void FillAnswerButton(engine::GameObject* answerButton);
  // Forgets its card; the card forgets the place too, so the two links never disagree.
  void Unfill();
  engine::GameObject* GetAnswerButtonFilled() const { return answerButtonFilled; }

  ArrangeEventsController* controller = nullptr;     // set in the scene; unused here
  engine::GameObject* answerButtonFilled = nullptr;  // the card on this place, if any
};

}  // namespace velmora
