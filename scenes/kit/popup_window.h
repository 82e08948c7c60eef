// The modal popup window of both scenes: overlay, window, close button, content
// container, the single action button and a content template for every PopupKind.
//
// Objects: "Popup" (the controller) > "PopupOverlay", "PopupWindow" > "PopupContent",
// "PopupText", "PopupCloseButton", "PopupButtonsPanel" > "PopupActionButton" > "Label".
// Buttons in the contents: "LikeYesButton", "LikeNoButton", "RateYesButton",
// "RateLaterButton", "RateNeverButton", "SendFeedbackButton", "RateCloseButton",
// "WriteToUsButton", "HintRemoveUselessButton", "HintFillInButton", "SkipYesButton",
// "SkipCancelButton".
#pragma once

#include "engine/core/game_object.h"
#include "src/popup/popup_interface_controller.h"

namespace velmora::scenes {

// Window size, canvas units.
inline constexpr engine::Vec2 kPopupWindowSize{620.0f, 780.0f};

// Builds the popup under `parent` (give it a late sibling place: it must draw on top).
PopupInterfaceController& BuildPopupWindow(engine::GameObject& parent);

}  // namespace velmora::scenes
