// The two guess screens: the hint button's shaking on the advanced clock, hiding, and the
// picture screen's picture across new and repeated questions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/texture.h"
#include "src/services/ad_manager.h"
#include "tests/questions/keyboard/guess_fixture.h"

namespace velmora {
namespace {

using testing::GuessScreenRig;

class GuessScreenTest : public testing::GuessFixture {
 protected:
  // When the hint button shook, in seconds after `since`.
  std::vector<double> Shakes(const GuessScreenRig& rig, double since) const {
    std::vector<double> at;
    for (const auto& record : rig.hintAnimator->History())
      if (record.state == "rotate-shake") {
        EXPECT_TRUE(record.fromStart);
        at.push_back(record.time - since);
      }
    return at;
  }

  // A decoded picture already in the data manager's cache.
  engine::TextureRef CachedPicture(const std::string& name, int width, int height) {
    engine::TextureRef texture = engine::Texture::Create(width, height);
    texture->SetName(name);
    data->loadedTextures[name] = texture;
    return texture;
  }
};

TEST_F(GuessScreenTest, WithTenCreditsTheHintShakesAfterTwentySecondsThenEveryTen) {
  data->credits = 10;
  game->ShowQuestion(TextGuessQuestion("ROMAN"), false);
  const double shown = test.world.Time();
  test.Advance(20.0 - test.StepSeconds());
  EXPECT_TRUE(Shakes(*textScreen, shown).empty());
  test.Step();
  test.Advance(20.0);
  const std::vector<double> shakes = Shakes(*textScreen, shown);
  ASSERT_EQ(shakes.size(), 3u);
  EXPECT_NEAR(shakes[0], 20.0, 1e-6);
  EXPECT_NEAR(shakes[1], 30.0, 1e-6);
  EXPECT_NEAR(shakes[2], 40.0, 1e-6);
}

TEST_F(GuessScreenTest, WithNineCreditsTheHintShakesOnlyWhileTheShopsAdvertIsLoaded) {
  data->credits = 9;
  game->ShowQuestion(TextGuessQuestion("ROMAN"), false);
  test.Advance(60.0);
  EXPECT_TRUE(Shakes(*textScreen, 0.0).empty());

  auto& ads = test.world.CreateObject("AdManager").AddComponent<AdManager>();
  test.Step();
  ads.shopRewardedLoadState = RewardedLoadState::LOADED;
  game->ShowQuestion(TextGuessQuestion("GAUL"), false);
  const double shown = test.world.Time();
  test.Advance(20.0);
  const std::vector<double> shakes = Shakes(*textScreen, shown);
  ASSERT_EQ(shakes.size(), 1u);
  EXPECT_NEAR(shakes[0], 20.0, 1e-6);
}

TEST_F(GuessScreenTest, TappingTheHintRestartsTheCountdown) {
  data->credits = 10;
  game->ShowQuestion(TextGuessQuestion("ROMAN"), false);
  test.Advance(15.0);
  ASSERT_EQ(test.Tap(*textGuess->HintButton), textGuess->HintButton);
  const double tapped = test.world.Time();
  test.Advance(25.0);
  const std::vector<double> shakes = Shakes(*textScreen, tapped);
  ASSERT_EQ(shakes.size(), 1u);
  // The tap is handled before the frame's countdown step, which already counts.
  EXPECT_NEAR(shakes[0], 20.0, test.StepSeconds() + 1e-6);
}

TEST_F(GuessScreenTest, HidingTheScreenHidesEverythingAndStopsTheShaking) {
  data->credits = 10;
  GuessScreenRig& rig = ShowText("ROMAN");
  Type(rig, "RO");
  test.Advance(15.0);
  game->HideCurrentState();

  for (const KeyboardAvailableButton* key : rig.keyboard->availableButtonObjects)
    EXPECT_EQ(GuessScreenRig::AnimatorOf(*key).LastPlayed(), "shrink");
  for (const KeyboardAnswerButton* cell : rig.keyboard->answerButtonObjects)
    EXPECT_EQ(GuessScreenRig::AnimatorOf(*cell).LastPlayed(), "go-transparent");
  EXPECT_EQ(textGuess->QuestionScrollView->GetComponent<engine::Animator>()->LastPlayed(), "fade-out");
  EXPECT_EQ(rig.hintAnimator->LastPlayed(), "shrink");
  EXPECT_EQ(textGuess->SkipButton->GetComponent<engine::Animator>()->LastPlayed(), "shrink");

  test.Advance(30.0);
  EXPECT_TRUE(Shakes(rig, 0.0).empty());
}

TEST_F(GuessScreenTest, ATextQuestionShowsItsTextAndBringsInTheButtons) {
  game->ShowQuestion(TextGuessQuestion("ROMAN"), false);
  EXPECT_EQ(textGuess->QuestionText->Value(), "WHO?");
  EXPECT_EQ(textGuess->QuestionScrollView->GetComponent<engine::Animator>()->LastPlayed(), "fade-in");
  EXPECT_EQ(textScreen->hintAnimator->LastPlayed(), "enlarge");
  EXPECT_EQ(textGuess->SkipButton->GetComponent<engine::Animator>()->LastPlayed(), "enlarge");
  EXPECT_EQ(textScreen->keyboard->guessController, textGuess);
}

TEST_F(GuessScreenTest, ThePictureStaysOnARepeatAndIsUnloadedByTheNextPicture) {
  engine::TextureRef first = CachedPicture("caesar", 40, 30);
  engine::TextureRef second = CachedPicture("cleopatra", 20, 50);
  const Question& q1 = ImageGuessQuestion("CAESAR", "caesar");
  const Question& q2 = ImageGuessQuestion("CLEOPATRA", "cleopatra");

  game->ShowQuestion(q1, false);
  EXPECT_EQ(imageGuess->QuestionImage->texture, first);
  EXPECT_EQ(imageGuess->QuestionImage->Object().Rect().sizeDelta, (engine::Vec2{40.0f, 30.0f}));
  EXPECT_EQ(imageGuess->QuestionText->Value(), "WHO IS IT?");
  EXPECT_EQ(imageGuess->ImageQuestionPanel->GetComponent<engine::Animator>()->LastPlayed(), "fade-in");
  test.Advance(kKeysSettleSeconds);
  Type(*imageScreen, "CAE");

  // A retry: same picture, fresh keyboard.
  game->ShowQuestion(q1, true);
  EXPECT_FALSE(first->Destroyed());
  EXPECT_EQ(imageGuess->QuestionImage->texture, first);
  EXPECT_EQ(imageScreen->Typed(), "");
  EXPECT_EQ(imageScreen->UsableKeys(), 16);
  EXPECT_EQ(imageGuess->previousQuestion, &q1);

  game->ShowQuestion(q2, false);
  EXPECT_TRUE(first->Destroyed());
  EXPECT_FALSE(second->Destroyed());
  EXPECT_EQ(imageGuess->QuestionImage->texture, second);
  EXPECT_EQ(imageGuess->keyboardController->answerButtonObjects.size(), 9u);

  game->HideCurrentState();
  EXPECT_EQ(imageGuess->ImageQuestionPanel->GetComponent<engine::Animator>()->LastPlayed(), "fade-out");
  EXPECT_EQ(imageGuess->QuestionScrollView->GetComponent<engine::Animator>()->LastPlayed(), "fade-out");
}

TEST_F(GuessScreenTest, APictureAnswerIsReportedThroughTheSameProtocol) {
  CachedPicture("gaul", 10, 10);
  game->ShowQuestion(ImageGuessQuestion("GAUL", "gaul"), false);
  test.Advance(kKeysSettleSeconds);
  Type(*imageScreen, "GAUL");
  test.Advance(4 * 0.05 + 0.4);
  EXPECT_EQ(round->calls, (std::vector<std::string>{"SetPlayerAnswer:GAUL", "Correct"}));
}

}  // namespace
}  // namespace velmora
