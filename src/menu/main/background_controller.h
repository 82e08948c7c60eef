// The menu's two sliding background pictures (the backdrop and the statue in front of
// it); the scene decides when they move.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

namespace velmora {

class BackgroundController final : public engine::Behaviour {
 public:
  void MoveLeft();
  void MoveRight();

  // Set in the scene; each has the named states.
  engine::GameObject* BackgroundImage = nullptr;
  engine::GameObject* BackgroundStatueImage = nullptr;
};

}  // namespace velmora
