#include "engine/ui/button.h"

#include "engine/core/game_object.h"

namespace engine {

void Button::Click() {
  if (!interactable || !Object().IsActiveInHierarchy()) return;
  ++clicks_;
  onClick.Invoke();
}

void Button::OnPointerClick(const PointerEvent&) { Click(); }

}  // namespace engine
