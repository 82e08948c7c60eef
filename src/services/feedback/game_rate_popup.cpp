#include "src/services/feedback/game_rate_popup.h"

#include "src/services/feedback/rate_popup_controller.h"

namespace velmora {

void Game_RatePopup::OnClickLikeYes() {
  if (ratePopupController != nullptr) ratePopupController->OnClickLikeYes();
}
void Game_RatePopup::OnClickLikeNo() {
  if (ratePopupController != nullptr) ratePopupController->OnClickLikeNo();
}
void Game_RatePopup::OnClickRateYes() {
  if (ratePopupController != nullptr) ratePopupController->OnClickRateYes();
}
void Game_RatePopup::OnClickRateLater() {
  if (ratePopupController != nullptr) ratePopupController->OnClickRateLater();
}
void Game_RatePopup::OnClickRateNever() {
  if (ratePopupController != nullptr) ratePopupController->OnClickRateNever();
}
void Game_RatePopup::OnClickSendFeedback() {
  if (ratePopupController != nullptr) ratePopupController->OnClickSendFeedback();
}
void Game_RatePopup::OnClickClose() {
  if (ratePopupController != nullptr) ratePopupController->OnClickClose();
}

}  // namespace velmora
