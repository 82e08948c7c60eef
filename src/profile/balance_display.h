// Something on screen that shows the player's balances (the game scene's top bar).
// The data manager asks it to redisplay after every save.
#pragma once

namespace velmora {

class BalanceDisplay {
 public:
  virtual ~BalanceDisplay() = default;
  virtual void UpdateValues() = 0;
};

}  // namespace velmora
