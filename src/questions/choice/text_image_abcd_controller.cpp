// Text question, picture answers.
#include "src/questions/choice/text_image_abcd_controller.h"

#include "src/profile/game_data_manager.h"

namespace velmora {

void TextImageABCDController::ShowQuestion(const Question& question) {
  UpdatePrices();
  ShowQuestionText(question);
  // The previous question's answer pictures go before this question's are read.
  if (GameDataManager* data = GameDataManager::Instance()) data->UnloadAllTextures();
  ShowAnswers(question);
}

}  // namespace velmora
