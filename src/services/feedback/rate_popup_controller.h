// Now and then asks the player whether they like the game, through the scene's popup
// window on the same object: like it -> rate it in the store; don't -> send feedback.
// The profile's showRatePopupCounter counts askings down; -1 stops them for good.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/popup/popup_interface_controller.h"

namespace velmora {

class RatePopupController final : public engine::Behaviour {
 public:
  // The next frame runs Show once.
  void QueueShowing() { toShow = true; }
  // The counter rule: true when the first stage was put up.
  bool Show();

  void OnClickLikeYes();
  void OnClickLikeNo();
  void OnClickRateYes();
  void OnClickRateLater();
  void OnClickRateNever();
  void OnClickSendFeedback();
  void OnClickClose();

  void LogUserAnswer(const std::string& answer);

  void Update(float seconds) override;

  bool toShow = false;

 private:
  PopupInterfaceController* Popup() const;
  // Puts a stage's content up, links its Game_RatePopup to this controller, window
  // white, and (re)opens the window.
  void PutUpStage(PopupKind kind, bool overlayClosing);
  void ClosePopup();
  void NeverAskAgain();
};

}  // namespace velmora
