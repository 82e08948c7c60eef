// The component in each rating stage's content: forwards the stage's buttons to the
// controller that put the stage up.
#pragma once

#include "engine/core/behaviour.h"

namespace velmora {

class RatePopupController;

class Game_RatePopup final : public engine::Behaviour {
 public:
  void SetRatePopupController(RatePopupController* controller) { ratePopupController = controller; }

  void OnClickLikeYes();
  void OnClickLikeNo();
  void OnClickRateYes();
  void OnClickRateLater();
  void OnClickRateNever();
  void OnClickSendFeedback();
  void OnClickClose();

  RatePopupController* ratePopupController = nullptr;
};

}  // namespace velmora
