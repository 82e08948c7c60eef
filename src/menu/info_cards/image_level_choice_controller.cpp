#include "src/menu/info_cards/image_level_choice_controller.h"

#include "engine/ui/text.h"
#include "src/common/simple_object_pool.h"
#include "src/menu/info_cards/image_level_button.h"
#include "src/menu/main/screen_actions.h"

namespace velmora {

void ImageLevelChoiceController::Start() { SetupLevels(); }

void ImageLevelChoiceController::SetupLevels() {
  ClearLevels();
  if (currentCategory == nullptr || imageLevelButtonObjectPool == nullptr) return;
  for (const Question& question : menu::Data().questions) {
    if (question.category != currentCategory->id || question.type != QuestionType::Image) continue;
    engine::GameObject& object = imageLevelButtonObjectPool->GetObject();
    if (imageLevelButtonParent != nullptr) object.SetParent(imageLevelButtonParent);
    imageLevelButtonObjects.push_back(&object);
    if (auto* button = object.GetComponentInChildren<ImageLevelButton>(true)) button->Setup(question);
  }
}

void ImageLevelChoiceController::SetCategory(const Category& category) {
  currentCategory = &category;
  if (headingText != nullptr) headingText->SetText(category.name);
}

void ImageLevelChoiceController::ClearLevels() {
  for (engine::GameObject* object : imageLevelButtonObjects)
    if (imageLevelButtonObjectPool != nullptr) imageLevelButtonObjectPool->ReturnObject(*object);
  imageLevelButtonObjects.clear();
}

}  // namespace velmora
