// A whole mixed round played by taps: the real true/false screen, the answer panel's
// buttons and the score panel, with the touch-blocking overlay in between.
#include <gtest/gtest.h>

#include "src/questions/base/text_true_false_controller.h"
#include "src/questions/base/true_false_button.h"
#include "tests/game/mixed/mixed_round_fixture.h"

namespace velmora::testing {
namespace {

class MixedRoundPlayTest : public MixedRoundFixture {
 protected:
  void SetUp() override {
    buildScreens = [this] { BuildTrueFalseScreen(); };
    MixedRoundFixture::SetUp();
  }

  void BuildTrueFalseScreen() {
    engine::GameObject& screen = *screens[1];
    auto& controller = screen.AddComponent<TextTrueFalseController>();
    controller.QuestionText = &Label(screen, "QuestionText", "", {0.0f, 200.0f});
    engine::GameObject& scroll = screen.AddChild("QuestionScrollView");
    AddFadeStates(scroll.AddComponent<engine::Animator>());
    controller.QuestionScrollView = &scroll;
    trueButton = AnswerButton(screen, "TrueButton", -200.0f, controller);
    falseButton = AnswerButton(screen, "FalseButton", 200.0f, controller);
    controller.TrueButton = trueButton;
    controller.FalseButton = falseButton;
  }

  static engine::GameObject* AnswerButton(engine::GameObject& screen, const char* name, float x,
                                          TrueFalseController& controller) {
    engine::Button& button = ButtonBox(screen, name, {x, -300.0f}, {300.0f, 150.0f});
    auto& tf = button.Object().AddComponent<TrueFalseButton>();
    tf.SetTextTFController(&controller);
    button.onClick.AddListener([&tf] { tf.HandleClick(); });
    AddButtonStates(button.Object().AddComponent<engine::Animator>());
    return &button.Object();
  }

  // Waits for the screen's buttons, taps one, and waits for the answer panel.
  void Press(engine::GameObject* button) {
    test.Advance(0.6);
    ASSERT_EQ(test.Tap(*button), button);
    test.Advance(GameplayMixedRoundController::kAnswerResultDelaySeconds);
  }

  engine::GameObject* trueButton = nullptr;
  engine::GameObject* falseButton = nullptr;
};

TEST_F(MixedRoundPlayTest, ARoundPlayedByTapsScoresTheCorrectAnswers) {
  AddQuestion(TrueFalseQuestion("history.ancient", "t", "TRUE ONE", true));
  AddQuestion(TrueFalseQuestion("history.ancient", "f", "FALSE ONE", false));
  StartMixed(Cat("history.ancient"));

  // Press "true" on both: one is right, one is wrong, whichever comes first.
  Press(trueButton);
  const bool firstWasTrue = mixed->roundQuestions.front()->uuid == "t";
  EXPECT_EQ(mixedAnswer->panel->ResultText->Value(), firstWasTrue ? "CORRECT!" : "WRONG!");
  EXPECT_EQ(test.Tap(*trueButton), overlay) << "the screen is blocked while the panel is up";
  test.Tap(mixedAnswer->next->Object());
  Press(trueButton);
  EXPECT_EQ(mixedAnswer->panel->NextButtonText->Value(), "FINISH ROUND");
  test.Tap(mixedAnswer->next->Object());

  ASSERT_TRUE(mixedScore->root->ActiveSelf());
  EXPECT_EQ(mixed->GetCurrentRoundPoints(), 5);
  EXPECT_EQ(mixedScore->panel->RoundScoreText->Value(), "Score: <color=#efe76d> 5</color> / 10");
  EXPECT_EQ(data->categoryPoints["history"], 5);
  EXPECT_EQ(data->categoryQuestionsAsked["history.ancient"], std::vector<std::string>{"t"});
}

}  // namespace
}  // namespace velmora::testing
