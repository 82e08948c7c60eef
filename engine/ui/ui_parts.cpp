// Registration of the widgets the canvas pass looks up per object.
#include "engine/core/game_object.h"
#include "engine/ui/group_opacity.h"
#include "engine/ui/layout_group.h"

namespace engine {

GroupOpacity::~GroupOpacity() {
  if (HasObject() && Object().Ui().group == this) Object().Ui().group = nullptr;
}
void GroupOpacity::OnAttach() { Object().Ui().group = this; }

LayoutGroup::~LayoutGroup() {
  if (HasObject() && Object().Ui().layout == this) Object().Ui().layout = nullptr;
}
void LayoutGroup::OnAttach() { Object().Ui().layout = this; }

}  // namespace engine
