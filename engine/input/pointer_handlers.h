// What a component implements to receive pointer input. A press goes to the topmost
// raycast target under the pointer; each kind of event then goes to the nearest object,
// from that target up through its parents, that has a component with the matching
// interface. That object keeps the pointer until it is lifted, wherever it moves. Drag
// events start once the pointer has moved a few pixels from where it went down.
#pragma once

#include "engine/core/math.h"

namespace engine {

class GameObject;

struct PointerEvent {
  int pointer = 0;
  Vec2 position;       // canvas pixels, origin top-left, y down
  Vec2 pressPosition;  // where the pointer went down, same units
  // Movement since the previous drag event (or the press), in canvas units with y up,
  // so it adds straight onto an anchored position.
  Vec2 delta;
  GameObject* target = nullptr;  // the raycast target the press hit
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& event) = 0;
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent& event) { (void)event; }
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent& event) { (void)event; }
};

class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

// Down and up on the same object (the release lands inside the object that got the
// press, or inside one of its children), without the press having turned into a drag
// (see InputRouter::SetDragThreshold).
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

}  // namespace engine
