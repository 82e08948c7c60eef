// The entrance and exit sequences of a level list: the heading slides in or out and the
// level buttons appear or leave one after another. The fixed and the mixed level choice
// run the same steps; the scene decides when.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/sequence.h"

namespace velmora {

class LevelListAnimationsController : public engine::Behaviour {
 public:
  static constexpr float kButtonStepSeconds = 0.1f;
  static constexpr float kShowSettleSeconds = 0.5f;
  static constexpr float kHideSettleSeconds = 0.7f;

  // Heading in, every button hidden, then the buttons appear first to last.
  engine::Sequence FromCategoryChoice(std::vector<engine::GameObject*> levelButtons);
  // The buttons leave last to first, then the heading.
  engine::Sequence GoToCategoryChoice(std::vector<engine::GameObject*> levelButtons);
  // The logo shrinks, then as GoToCategoryChoice.
  engine::Sequence GoToGame(std::vector<engine::GameObject*> levelButtons);

  // Set in the scene.
  engine::GameObject* LogoImage = nullptr;
  engine::GameObject* HeadingButtonContainer = nullptr;
};

}  // namespace velmora
