// The which-came-first screen: its appearance, and a tap on either event reported to the
// round through the real session and hit testing.
#include <gtest/gtest.h>

#include "tests/questions/chronology/chronology_fixture.h"

namespace velmora::testing {
namespace {

class PickEarliestTest : public ChronologyFixture {};

TEST_F(PickEarliestTest, ShowsBothEventsAndOpensTheButtonsAfterAPause) {
  const Question q = PickEarliestQuestion(0);
  Show(q);
  ASSERT_TRUE(pickScreen->ActiveSelf());
  EXPECT_EQ(pick->gameController, session);
  EXPECT_EQ(pick->Button1Text->Value(), "FIRST PRINTED BIBLE");
  EXPECT_EQ(pick->Button2Text->Value(), "FIRST STEAM ENGINE");
  EXPECT_EQ(pick->QuestionCircle->GetComponent<engine::Animator>()->LastPlayed(), "enlarge");

  auto* first = pick->Button1->GetComponent<engine::Animator>();
  auto* second = pick->Button2->GetComponent<engine::Animator>();
  EXPECT_EQ(first->LastPlayed(), "not-visible");
  EXPECT_EQ(second->LastPlayed(), "not-visible");
  test.Advance(0.2 - test.StepSeconds());
  EXPECT_EQ(first->LastPlayed(), "not-visible");
  test.Step();
  EXPECT_EQ(first->LastPlayed(), "enlarge-horizontal");
  EXPECT_EQ(second->LastPlayed(), "enlarge-horizontal");
  EXPECT_TRUE(round->log.empty());
}

struct PickCase {
  const char* name;
  int correctAnswer;
  int tapped;  // 1 or 2
  const char* verdict;
};

class PickEarliestVerdict : public ChronologyFixture, public ::testing::WithParamInterface<PickCase> {};

TEST_P(PickEarliestVerdict, ReportsTheChosenEventThenTheVerdictInTheSameFrame) {
  const PickCase c = GetParam();
  const Question q = PickEarliestQuestion(c.correctAnswer);
  Show(q);
  test.Advance(0.5);
  const bool right = std::string(c.verdict) == "correct";

  engine::GameObject* button = c.tapped == 1 ? pick->Button1 : pick->Button2;
  ASSERT_EQ(test.Tap(*button), button);

  ASSERT_EQ(round->What(), (std::vector<std::string>{c.tapped == 1 ? "answer 0" : "answer 1", c.verdict}));
  const RoundEntry& answer = round->log[0];
  const RoundEntry& verdict = round->log[1];
  EXPECT_EQ(answer.time, verdict.time);
  EXPECT_FALSE(answer.touchesBlocked);
  EXPECT_TRUE(verdict.touchesBlocked);
  // The verdict sound comes between the answer and the verdict.
  ASSERT_EQ(verdict.soundsSoFar.size(), answer.soundsSoFar.size() + 1);
  EXPECT_EQ(verdict.soundsSoFar.back(), right ? "answer-correct" : "answer-wrong");

  // Blocked until the round moves on: the other button cannot give a second verdict.
  engine::GameObject* other = c.tapped == 1 ? pick->Button2 : pick->Button1;
  EXPECT_EQ(test.Tap(*other), overlay);
  EXPECT_EQ(round->log.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Cases, PickEarliestVerdict,
                         ::testing::Values(PickCase{"FirstEarlierTapFirst", 0, 1, "correct"},
                                           PickCase{"FirstEarlierTapSecond", 0, 2, "wrong"},
                                           PickCase{"SecondEarlierTapSecond", 1, 2, "correct"},
                                           PickCase{"SecondEarlierTapFirst", 1, 1, "wrong"},
                                           // any value but 0 means the second event came first
                                           PickCase{"TwoMeansSecondTapSecond", 2, 2, "correct"},
                                           PickCase{"TwoMeansSecondTapFirst", 2, 1, "wrong"}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(PickEarliestTest, TheNextQuestionRearmsBothButtons) {
  const Question firstEarlier = PickEarliestQuestion(0);
  const Question secondEarlier = PickEarliestQuestion(1);
  Show(firstEarlier);
  test.Advance(0.5);
  test.Tap(*pick->Button1);
  round->SetButtonsEnabled(true);

  Show(secondEarlier);
  test.Advance(0.5);
  test.Tap(*pick->Button1);
  EXPECT_EQ(round->What(), (std::vector<std::string>{"answer 0", "correct", "answer 0", "wrong"}));
}

}  // namespace
}  // namespace velmora::testing
