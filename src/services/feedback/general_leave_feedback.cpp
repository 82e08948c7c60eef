#include "src/services/feedback/general_leave_feedback.h"

#include "platform/urls/url_opener.h"
#include "src/content/content_records.h"
#include "src/profile/game_data_manager.h"
#include "src/services/analytics_manager.h"
#include "src/services/feedback/feedback_link.h"

namespace velmora {

void General_LeaveFeedback::OnClickSendFeedback() {
  AnalyticsManager* analytics = AnalyticsManager::Instance();
  GameDataManager* data = GameDataManager::Instance();
  if (analytics != nullptr && data != nullptr) {
    AnalyticsManager::Event e(AnalyticsManager::EventType::SEND_FEEDBACK);
    const std::string state = data->getProperty(GameplayProperty::GameState).AsText();
    e.SetParameter("game_state", state);
    if (state == GameplayProperty::StateGame) {
      if (const Category* category = data->getProperty(GameplayProperty::GameCategory).AsCategory())
        e.SetParameter("level", category->id);
    }
    analytics->LogEvent(e);
  }
  platform::Urls().Open(FeedbackMailLink());
}

}  // namespace velmora
