// An event card: its states (loose, held, placed) and the drag that moves it.
#include "src/questions/chronology/arrange_events_answer_button.h"

#include "src/questions/chronology/arrange_events_answer_place.h"
#include "src/questions/chronology/arrange_events_controller.h"

namespace velmora {

engine::Vec2 ArrangeEventsAnswerButton::HomePosition(int buttonIndex) {
  return {0.0f, -kRowSpacing * static_cast<float>(buttonIndex)};
}

void ArrangeEventsAnswerButton::Setup(int buttonIndex, const std::string& answer) {
  if (answerText != nullptr) answerText->SetText(answer);
  ResetButton(buttonIndex);
}

void ArrangeEventsAnswerButton::ResetButton(int buttonIndex) {
  Unfill();
  Object().Rect().anchoredPosition = HomePosition(buttonIndex);
}

void ArrangeEventsAnswerButton::Unfill() {
  LeavePlace();
  Object().SetAsLastSibling();
  Object().Rect().anchoredPosition += kUnfillOffset;
  SetLook(kLooseSize, kLooseFont);
}

void ArrangeEventsAnswerButton::FillAnswerPlace(engine::GameObject* answerPlace) {
  // A card sits on one place at most: leaving another place first keeps that place
  // from still naming this card.
  if (answerPlaceFilled != answerPlace) LeavePlace();
  answerPlaceFilled = answerPlace;
  Object().SetAsFirstSibling();
  SetLook(kPlacedSize, kPlacedFont);
}

const std::string& ArrangeEventsAnswerButton::GetAnswerText() const {
  static const std::string kNone;
  return answerText != nullptr ? answerText->Value() : kNone;
}

void ArrangeEventsAnswerButton::OnPointerDown(const engine::PointerEvent& event) {
  (void)event;
  // Picked up: above the other cards, off its place (which is empty again), enlarged.
  Object().SetAsLastSibling();
  LeavePlace();
  SetLook(kHeldSize, kHeldFont);
}

void ArrangeEventsAnswerButton::OnDrag(const engine::PointerEvent& event) {
  Object().Rect().anchoredPosition += event.delta;
}

void ArrangeEventsAnswerButton::OnPointerUp(const engine::PointerEvent& event) {
  (void)event;
  SetLook(kLooseSize, kLooseFont);
  if (controller != nullptr) controller->DropAnswerButton(&Object());
}

void ArrangeEventsAnswerButton::SetLook(engine::Vec2 size, float fontSize) {
  Object().Rect().sizeDelta = size;
  if (answerText != nullptr) answerText->fontSize = fontSize;
}

void ArrangeEventsAnswerButton::LeavePlace() {
  if (answerPlaceFilled == nullptr) return;
  if (auto* place = answerPlaceFilled->GetComponent<ArrangeEventsAnswerPlace>();
      place != nullptr && place->answerButtonFilled == &Object())
    place->answerButtonFilled = nullptr;
  answerPlaceFilled = nullptr;
}

}  // namespace velmora
