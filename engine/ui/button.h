// A pressable widget: a click (down and up on it, see pointer_handlers.h) raises
// `onClick` while the button is interactable and its object active. Needs a
// raycast-target graphic on its object or on a child to be hit.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/input/pointer_handlers.h"

namespace engine {

class Button : public Component, public PointerClickHandler {
 public:
  bool interactable = true;
  Event<> onClick;

  // What a click does; also callable from code (scripted runs, keyboard shortcuts).
  // Does nothing while not interactable or inactive.
  void Click();
  // Clicks that reached the listeners.
  int Clicks() const { return clicks_; }

  void OnPointerClick(const PointerEvent& event) override;

 private:
  int clicks_ = 0;
};

}  // namespace engine
