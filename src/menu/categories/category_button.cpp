#include "src/menu/categories/category_button.h"

#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "src/menu/categories/category_choice_controller.h"
#include "src/menu/main/screen_actions.h"

namespace velmora {

void CategoryButton::Setup() {
  categoryChoiceController = GetWorld().FindComponent<CategoryChoiceController>(true);
  GameDataManager& data = menu::Data();
  const Category* category = data.GetCategory(CategoryId);
  if (category == nullptr || CurrentLevelText == nullptr) return;
  if (category->fixedPointsCategory) {
    // The current level: how many levels from the first are open without a gap.
    int level = 0;
    for (const Category& child : category->categories) {
      if (!data.IsCategoryUnlocked(child.id)) break;
      ++level;
    }
    CurrentLevelText->SetText(std::to_string(level));
  } else if (category->mixedPointsCategory) {
    CurrentLevelText->SetText(std::to_string(data.GetCategoryPoints(CategoryId)));
  }
  // An info-card category keeps the scene's text.
}

void CategoryButton::HandleClick() {
  if (categoryChoiceController == nullptr)
    categoryChoiceController = GetWorld().FindComponent<CategoryChoiceController>(true);
  if (categoryChoiceController != nullptr) categoryChoiceController->OnClickCategory(CategoryId);
}

}  // namespace velmora
