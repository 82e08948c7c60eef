#include "src/popup/general_items_received.h"

#include <string>

#include "engine/ui/text.h"

namespace velmora {

namespace {

void ShowLine(engine::GameObject* panel, engine::Text* amountText, int amount) {
  const bool shown = amount > 0;
  if (panel != nullptr) panel->SetActive(shown);
  if (shown && amountText != nullptr) amountText->SetText("x " + std::to_string(amount));
}

}  // namespace

void General_ItemsReceived::Setup(int creditsAmount, int diamondsAmount) {
  ShowLine(CreditsPanel, CreditsAmountText, creditsAmount);
  ShowLine(DiamondsPanel, DiamondsAmountText, diamondsAmount);
}

}  // namespace velmora
