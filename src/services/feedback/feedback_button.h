// A button that opens the feedback popup; the settings panel opens the same popup.
#pragma once

#include "engine/core/behaviour.h"

namespace velmora {

class PopupInterfaceController;

class FeedbackButton final : public engine::Behaviour {
 public:
  void OnClick();

  // The feedback popup: its content, a white window and one grey "Close" button.
  static void OpenFeedbackPopup(PopupInterfaceController& popup);
};

}  // namespace velmora
