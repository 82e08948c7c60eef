// The component in the feedback popup's content: its send button reports the feedback
// and opens the player's mail program. The popup stays open.
#pragma once

#include "engine/core/behaviour.h"

namespace velmora {

class General_LeaveFeedback final : public engine::Behaviour {
 public:
  void OnClickSendFeedback();
};

}  // namespace velmora
