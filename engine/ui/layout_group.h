// The base of components that place their object's children (grid layout). The layout
// pass calls Arrange before it computes the children's rects.
#pragma once

#include "engine/core/component.h"

namespace engine {

class GameObject;

class LayoutGroup : public Component {
 public:
  ~LayoutGroup() override;

  // Writes the rect transforms of the object's active children.
  virtual void Arrange(GameObject& object) = 0;

 protected:
  void OnAttach() override;
};

}  // namespace engine
