// The mixed level choice's entrance and exit sequences: the same steps, states and
// pauses as the fixed level choice's.
#pragma once

#include "src/menu/levels/level_list_animations_controller.h"

namespace velmora {

class MixedLevelChoiceAnimationsController final : public LevelListAnimationsController {};

}  // namespace velmora
