// The base of the screens answered with a two-way choice (true/false, pick-earliest,
// arrange): after the verdict sound, touches are blocked at once.
#pragma once

#include "src/questions/base/controller.h"

namespace velmora {

class TrueFalseController : public Controller {
 public:
  void Correct() override;
  void Wrong() override;
};

}  // namespace velmora
