#include "src/menu/info_cards/card_choice_controller.h"

#include "src/common/simple_object_pool.h"
#include "src/menu/categories/category_choice_controller.h"
#include "src/menu/info_cards/full_info_card_controller.h"
#include "src/menu/info_cards/info_card_button.h"
#include "src/menu/main/screen_actions.h"

namespace velmora {

void CardChoiceController::Setup() {
  // A grid still being built from an earlier visit would add its remaining buttons to
  // this one's.
  StopSequence(setupCards_);
  setupCards_ = StartSequence(SetupCards());
  Invoke([this] { FinishSetup(); }, kSetupDelaySeconds);
}

engine::Sequence CardChoiceController::SetupCards() {
  ClearCards();
  cards.clear();
  for (const InfoCard& card : menu::Data().infoCards) cards.push_back(&card);

  for (std::size_t i = 0; i < cards.size(); ++i) {
    if (i > 0) co_await engine::Wait(kButtonIntervalSeconds);
    if (infoCardButtonObjectPool == nullptr) co_return;
    engine::GameObject& object = infoCardButtonObjectPool->GetObject();
    if (infoCardButtonParent != nullptr) object.SetParent(infoCardButtonParent);
    infoCardButtonObjects.push_back(&object);
    if (auto* button = object.GetComponentInChildren<InfoCardButton>(true))
      button->Setup(static_cast<int>(i), *cards[i], this);
  }
}

void CardChoiceController::ClearCards() {
  while (!infoCardButtonObjects.empty()) {
    engine::GameObject* object = infoCardButtonObjects.front();
    object->SetParent(nullptr);
    if (infoCardButtonObjectPool != nullptr) infoCardButtonObjectPool->ReturnObject(*object);
    infoCardButtonObjects.erase(infoCardButtonObjects.begin());
  }
}

void CardChoiceController::OpenCurrentCard() {
  if (FullInfoCard != nullptr) FullInfoCard->Setup(*cards[static_cast<std::size_t>(currentCardId)]);
}

void CardChoiceController::OnClickCard(int id, const InfoCard& card) {
  menu::PlayClick();
  currentCardId = id;
  if (FullInfoCard != nullptr) FullInfoCard->Setup(card);
}

void CardChoiceController::ShowCard(const InfoCard& card) {
  for (std::size_t i = 0; i < cards.size(); ++i) {
    if (cards[i] == &card) {
      currentCardId = static_cast<int>(i);
      OpenCurrentCard();
      return;
    }
  }
  // A card that is not on the grid is not opened: paging from it would have no place.
}

void CardChoiceController::OnClickNext() {
  menu::PlayClick();
  if (cards.empty()) return;
  const int count = static_cast<int>(cards.size());
  currentCardId = (currentCardId + 1) % count;
  OpenCurrentCard();
}

void CardChoiceController::OnClickPrevious() {
  menu::PlayClick();
  if (cards.empty()) return;
  const int count = static_cast<int>(cards.size());
  currentCardId = ((currentCardId - 1) % count + count) % count;
  OpenCurrentCard();
}

void CardChoiceController::GoBack() {
  if (!setupDone) return;
  menu::PlayClick();
  GoToPreviousScreen();
}

void CardChoiceController::GoToPreviousScreen() {
  setupDone = false;
  menu::Data().UnloadAllTextures();
  menu::SetShown(CardChoice, false);
  menu::SetShown(CategoryChoice, true);
  if (auto* categories = CategoryChoice != nullptr ? CategoryChoice->GetComponent<CategoryChoiceController>() : nullptr)
    categories->FromCardChoice();
}

}  // namespace velmora
