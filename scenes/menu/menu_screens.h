// The menu's screens, built one function each, and the wiring between them and the
// scene's shop and rating popup once those exist.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace velmora {

class MainMenuController;
class CategoryChoiceController;
class CardChoiceController;
class SettingsPanelController;
class ShopController;
class RatePopupController;

namespace menu_scene {

struct Screens {
  engine::GameObject* mainMenu = nullptr;
  engine::GameObject* categoryChoice = nullptr;
  engine::GameObject* fixedLevelChoice = nullptr;
  engine::GameObject* mixedLevelChoice = nullptr;
  engine::GameObject* mixedLevelModeChoice = nullptr;
  engine::GameObject* cardChoice = nullptr;

  MainMenuController* mainMenuController = nullptr;
  CategoryChoiceController* categoryChoiceController = nullptr;
  CardChoiceController* cardChoiceController = nullptr;
  SettingsPanelController* settings = nullptr;
};

// Every screen under `parent`, the main menu shown and the others hidden.
Screens BuildScreens(engine::World& world, engine::GameObject& parent);

// The fields that point across screens and at the shop and the rating popup.
void WireScreens(const Screens& screens, ShopController& shop, RatePopupController& rate);

}  // namespace menu_scene
}  // namespace velmora
