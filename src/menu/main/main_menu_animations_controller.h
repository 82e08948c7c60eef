// The main menu's button entrance and exit: the play button first, then the rate, more
// and shop buttons. The scene decides when to run them.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/sequence.h"

namespace velmora {

class MainMenuAnimationsController final : public engine::Behaviour {
 public:
  // Run with StartSequence.
  engine::Sequence ShowButtons();
  engine::Sequence HideButtons();

  // Set in the scene; each has the named states.
  engine::GameObject* PlayContainer = nullptr;
  engine::GameObject* RateMoreContainer = nullptr;
  engine::GameObject* ShopButtonContainer = nullptr;
};

}  // namespace velmora
