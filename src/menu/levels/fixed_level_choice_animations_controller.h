// The fixed level choice's entrance and exit sequences (the level list's steps).
#pragma once

#include "src/menu/levels/level_list_animations_controller.h"

namespace velmora {

class FixedLevelChoiceAnimationsController final : public LevelListAnimationsController {};

}  // namespace velmora
