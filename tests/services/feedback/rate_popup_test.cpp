// The rating popup: the counter between askings, the three stages on the popup window,
// the final answers and what each way out reports.
#include <gtest/gtest.h>

#include <algorithm>

#include "src/services/feedback/feedback_link.h"
#include "tests/services/feedback/feedback_fixture.h"

namespace velmora {
namespace {

using testing::TextParameter;

class RatePopupTest : public testing::MenuFixture {
 protected:
  // One queued attempt, run by the controller's next frame.
  void Attempt() {
    rate->QueueShowing();
    test.Step();
  }
  bool PopupShowsFirstStage() const { return rig.popup->IsOpen() && ContentName() == "RatePopup"; }
};

TEST_F(RatePopupTest, ANewProfileCountsDownOnceThenAsks) {
  ASSERT_EQ(data->showRatePopupCounter, 1);
  Attempt();
  EXPECT_EQ(data->showRatePopupCounter, 0);
  EXPECT_EQ(storage->stored->showRatePopupCounter, 0);
  EXPECT_FALSE(rig.popup->IsOpen());
  EXPECT_FALSE(rate->toShow);

  Attempt();
  EXPECT_TRUE(PopupShowsFirstStage());
  EXPECT_EQ(data->showRatePopupCounter, 2);
  EXPECT_EQ(storage->stored->showRatePopupCounter, 2);
  // Only an answer or the back key gets rid of the first stage.
  EXPECT_EQ(rig.windowImage->color, engine::Color::White());
  EXPECT_FALSE(rig.closeButton->ActiveSelf());
  EXPECT_EQ(testing::TapAt(test, testing::kOutsideWindow), rig.overlay);
  EXPECT_TRUE(rig.popup->IsOpen());
}

TEST_F(RatePopupTest, EachWayOutSetsTheCounterAndReportsOnce) {
  struct Way {
    const char* like;
    const char* answer;
    const char* stage;
    int counter;
    const char* rateAnswer;
    std::vector<std::string> opened;
  };
  const Way ways[] = {
      {"LikeYes", "RateYes", "RatePopupLikeYes", -1, "like_yes_rate_yes", {std::string(kStorePageUrl)}},
      {"LikeYes", "RateLater", "RatePopupLikeYes", 2, "like_yes_rate_later", {}},
      {"LikeYes", "RateNever", "RatePopupLikeYes", -1, "like_yes_rate_never", {}},
      {"LikeNo", "SendFeedback", "RatePopupLikeNo", -1, "like_no_feedback", {FeedbackMailLink()}},
      {"LikeNo", "Close", "RatePopupLikeNo", -1, "like_no_close", {}},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.rateAnswer);
    data->showRatePopupCounter = 0;
    data->credits = 42;
    data->diamonds = 3;
    analyticsClient->events.clear();
    urls.opened.clear();
    test.Audio().ClearCalls();
    Attempt();
    ASSERT_TRUE(PopupShowsFirstStage());

    TapInPopup(way.like);
    EXPECT_EQ(ContentName(), way.stage);
    EXPECT_TRUE(rig.popup->IsOpen());
    EXPECT_EQ(rig.windowImage->color, engine::Color::White());
    // Like-no is final at once, before its stage is answered.
    EXPECT_EQ(storage->stored->showRatePopupCounter, std::string_view(way.like) == "LikeNo" ? -1 : 2);

    TapInPopup(way.answer);
    EXPECT_FALSE(rig.popup->IsOpen());
    EXPECT_EQ(data->showRatePopupCounter, way.counter);
    EXPECT_EQ(storage->stored->showRatePopupCounter, way.counter);
    EXPECT_EQ(urls.opened, way.opened);
    const auto events = Events("rate_popup");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(TextParameter(events[0], "rate_answer"), way.rateAnswer);
    EXPECT_EQ(*events[0].Find("credits"), (platform::AnalyticsParameter{"credits", std::int64_t{42}}));
    EXPECT_EQ(*events[0].Find("diamonds"), (platform::AnalyticsParameter{"diamonds", std::int64_t{3}}));
    EXPECT_EQ(analyticsClient->events.size(), 1u);
    // Each answer clicks, and so does the popup's close.
    const auto played = test.Audio().Played();
    EXPECT_EQ(std::count(played.begin(), played.end(), "menu-click"), 3);

    if (way.counter == -1) {  // final: never again
      for (int i = 0; i < 4; ++i) Attempt();
      EXPECT_FALSE(rig.popup->IsOpen());
      EXPECT_EQ(data->showRatePopupCounter, -1);
    }
  }
}

TEST_F(RatePopupTest, AfterRateLaterEveryThirdAttemptAsksAgain) {
  data->showRatePopupCounter = 0;
  Attempt();
  TapInPopup("LikeYes");
  TapInPopup("RateLater");
  test.Step();

  Attempt();
  EXPECT_EQ(data->showRatePopupCounter, 1);
  Attempt();
  EXPECT_EQ(data->showRatePopupCounter, 0);
  EXPECT_FALSE(rig.popup->IsOpen());
  Attempt();
  EXPECT_TRUE(PopupShowsFirstStage());
}

TEST_F(RatePopupTest, DismissingAStageLogsNothingAndKeepsTheCounter) {
  data->showRatePopupCounter = 0;
  Attempt();
  TapInPopup("LikeYes");
  // The second stage has the window's defaults again: the overlay closes it.
  EXPECT_TRUE(rig.closeButton->ActiveSelf());
  EXPECT_EQ(testing::TapAt(test, testing::kOutsideWindow), rig.overlay);
  EXPECT_FALSE(rig.popup->IsOpen());
  EXPECT_EQ(data->showRatePopupCounter, 2);
  EXPECT_TRUE(Events("rate_popup").empty());

  // The back key on the first stage, seen by a screen updated in the same frame.
  data->showRatePopupCounter = 0;
  Attempt();
  ASSERT_TRUE(PopupShowsFirstStage());
  test.world.PressBack();
  test.Step();
  EXPECT_FALSE(rig.popup->IsOpen());
  EXPECT_TRUE(rig.popup->IsClosing());
  EXPECT_EQ(data->showRatePopupCounter, 2);
  EXPECT_TRUE(Events("rate_popup").empty());
}

TEST(FeedbackLinkTest, IsAMailtoLinkWithTheEncodedSubject) {
  EXPECT_EQ(FeedbackMailLink("help@example.org"), "mailto:help@example.org?subject=Feedback:%20Velmora");
  EXPECT_EQ(FeedbackMailLink(), "mailto:" + std::string(kSupportMailAddress) + "?subject=Feedback:%20Velmora");
}

}  // namespace
}  // namespace velmora
