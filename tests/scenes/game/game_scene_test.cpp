// The game scene as the player meets it: built from the real content with the real
// fonts' metrics, a fixed round on the first general level played through taps from
// the first question to the level summary. Any warning (an unknown animation state, a
// missing picture or sound) fails the test; frames are checked for drawing off the
// canvas and for texts that overflow their boxes.
//
// Set VELMORA_SCENE_SHOTS to a folder to keep the rendered frames as PNG pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/assets/image_codec.h"
#include "engine/backend/sdl/sdl_renderer.h"
#include "engine/core/world.h"
#include "engine/testing/test_world.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/testing/fake_analytics_client.h"
#include "scenes/game/game_scene.h"
#include "src/game/fixed/gameplay_fixed_round_controller.h"
#include "src/game/session/game_controller.h"
#include "src/panels/level_result/fixed_round_level_summary_controller.h"
#include "src/panels/top_bar/top_bar_controller.h"
#include "src/popup/popup_interface_controller.h"
#include "src/profile/game_data_manager.h"
#include "src/profile/profile_storage.h"
#include "src/questions/base/true_false_button.h"
#include "src/questions/choice/abcd_answer_button.h"
#include "src/questions/choice/abcd_controller.h"
#include "src/questions/keyboard/answer_keyboard_controller.h"
#include "src/questions/keyboard/guess_controller.h"
#include "src/questions/keyboard/keyboard_available_button.h"
#include "src/services/analytics_manager.h"
#include "src/services/sound_manager.h"

namespace velmora::scenes {
namespace {

using engine::GameObject;
using Mode = GameController::GameMode;

class GameSceneTest : public ::testing::Test {
 protected:
  GameSceneTest() : assets(VELMORA_TEST_ASSETS) {
    std::string error;
    renderer = engine::SdlRenderer::CreateOffscreen(assets.PathOf("fonts/Fredoka-SemiBold.ttf"), &error);
    // Layout and text fitting measure with the font the game draws with.
    if (renderer) test.backend.SetTextMeasurer(&renderer->Fonts());
    test.world.SetAssets(&assets);
    test.world.RegisterScene("MenuScene", [this](engine::World& world) { BuildMenuSingletons(world); });
    test.world.RegisterScene(kGameSceneName, BuildGameScene);
  }

  ~GameSceneTest() override {
    for (const auto& entry : test.log.Entries())
      if (entry.level != engine::LogLevel::Info) ADD_FAILURE() << "logged: " << entry.message;
  }

  // What the menu scene carries into the game: the persistent services.
  void BuildMenuSingletons(engine::World& world) {
    auto& manager = world.CreateObject("GameDataManager").AddComponent<GameDataManager>();
    manager.UseStorage(std::make_unique<MemoryProfileStorage>());
    world.CreateObject("SoundManager").AddComponent<SoundManager>().AudioClips = SoundManager::AllSoundNames();
    world.CreateObject("AnalyticsManager")
        .AddComponent<AnalyticsManager>(std::make_unique<platform::FakeAnalyticsClient>());
  }

  // The hand-over a level button writes, then the game scene; returns once it is built.
  void EnterFixedRound(const char* level) {
    test.LoadScene("MenuScene");
    test.Step();
    data = GameDataManager::Instance();
    ASSERT_NE(data, nullptr);
    data->LoadTriviaQuestions();
    const Category* category = data->GetCategory(level);
    ASSERT_NE(category, nullptr);
    data->setProperty(GameplayProperty::GameState, GameplayProperty::StateGame);
    data->setProperty(GameplayProperty::GameMode, Value(static_cast<int>(Mode::FIXED_ROUND)));
    data->setProperty(GameplayProperty::GameCategory, category);
    data->setProperty(GameplayProperty::GameResult, Value());
    test.LoadScene(kGameSceneName);
    game = test.world.FindComponent<GameController>();
    round = test.world.FindComponent<GameplayFixedRoundController>();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(round, nullptr);
  }

  GameObject* ShownScreen() const {
    GameObject* screen = game->previousStage;
    return screen != nullptr && screen->IsActiveInHierarchy() ? screen : nullptr;
  }
  const Question* Current() const { return round->roundQuestions.empty() ? nullptr : round->roundQuestions.front(); }

  // Taps `object` through the hit testing and checks the tap reached it.
  void TapOn(GameObject& object) {
    GameObject* hit = test.Tap(object);
    ASSERT_EQ(hit, &object) << object.Path() << " is covered by " << (hit != nullptr ? hit->Path() : "nothing");
  }
  void TapOn(const char* name) {
    GameObject* object = test.world.FindObject(name);
    ASSERT_NE(object, nullptr) << name;
    TapOn(*object);
  }

  // Answers the question on screen through its buttons or keys.
  void Answer(bool correctly) {
    GameObject* screen = ShownScreen();
    ASSERT_NE(screen, nullptr);
    test.Advance(2.5);  // every button and key has grown in
    if (auto* choice = screen->GetComponent<ABCDController>()) {
      for (ABCDAnswerButton* button : choice->answerButtonObjects) {
        if (button->IsCorrect() == correctly) return TapOn(button->Object());
      }
      FAIL() << "no fitting answer on " << screen->Name();
    }
    if (GameObject* trueButton = screen->FindChild("TrueButton")) {
      GameObject* falseButton = screen->FindChild("FalseButton");
      const bool trueIsRight = trueButton->GetComponent<TrueFalseButton>()->isCorrect;
      return TapOn(trueIsRight == correctly ? *trueButton : *falseButton);
    }
    if (auto* guess = screen->GetComponent<GuessController>()) {
      if (!correctly) {
        // Giving up goes through the confirmation popup.
        TapOn(*guess->SkipButton);
        test.Advance(0.5);
        return TapOn("SkipYesButton");
      }
      for (char letter : guess->keyboardController->AnswerText()) {
        if (letter == ' ' || letter == '\n') continue;
        KeyboardAvailableButton* key = guess->keyboardController->GetAvailableButtonForChar(letter);
        ASSERT_NE(key, nullptr) << letter;
        TapOn(key->Object());
      }
      return;
    }
    FAIL() << "no way to answer on " << screen->Name();
  }

  // Nothing visible is drawn beyond the canvas, and no shown text needs more height
  // than its box has.
  void ExpectLaidOutOnCanvas(const std::string& moment) {
    test.Step();
    for (const engine::DrawCommand& c : test.world.LastDrawList().commands) {
      if (c.color.a <= 0.01f || c.rect.w <= 0.0f || c.rect.h <= 0.0f) continue;
      engine::Rect r = c.rect;
      if (c.clip) {  // what a scroll view clips away is not drawn
        const float x0 = std::max(r.x, c.clip->x), y0 = std::max(r.y, c.clip->y);
        const float x1 = std::min(r.x + r.w, c.clip->x + c.clip->w), y1 = std::min(r.y + r.h, c.clip->y + c.clip->h);
        if (x1 <= x0 || y1 <= y0) continue;
        r = {x0, y0, x1 - x0, y1 - y0};
      }
      const std::string what = c.kind == engine::DrawCommand::Kind::Text && c.text && !c.text->spans.empty()
                                   ? "text \"" + c.text->spans.front().text + "\""
                                   : "quad";
      EXPECT_GE(r.x, -1.0f) << moment << ": " << what;
      EXPECT_GE(r.y, -1.0f) << moment << ": " << what;
      EXPECT_LE(r.x + r.w, engine::kCanvasSize.x + 1.0f) << moment << ": " << what;
      EXPECT_LE(r.y + r.h, engine::kCanvasSize.y + 1.0f) << moment << ": " << what;
    }
    std::vector<engine::Text*> texts;
    test.world.Root().GetComponentsInChildren(texts);
    for (engine::Text* text : texts) {
      if (text->Value().empty() || text->fitHeight) continue;
      const auto rect = test.world.ScreenRect(text->Object());
      if (!rect || rect->w <= 0.0f || text->Object().Computed().scale.y < 0.99f) continue;
      const float unscaledWidth = rect->w / text->Object().Computed().scale.x;
      const float needed = text->PreferredSize(unscaledWidth).y * text->Object().Computed().scale.y;
      EXPECT_LE(needed, rect->h + 2.0f) << moment << ": \"" << text->Value() << "\" in " << text->Object().Path();
    }
  }

  // Draws the last frame with the real renderer; with VELMORA_SCENE_SHOTS set, keeps it.
  void Shoot(const std::string& name) {
    if (!renderer) return;
    renderer->Render(test.world.LastDrawList());
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(renderer->ReadPixels(rgba, w, h));
    if (const char* folder = std::getenv("VELMORA_SCENE_SHOTS"))
      engine::WritePng(std::filesystem::path(folder) / (name + ".png"), w, h, rgba);
  }

  engine::AssetStore assets;
  std::unique_ptr<engine::SdlRenderer> renderer;
  engine::TestWorld test;
  GameDataManager* data = nullptr;
  GameController* game = nullptr;
  GameplayFixedRoundController* round = nullptr;
};

TEST_F(GameSceneTest, AFixedRoundPlaysFromTheFirstQuestionToTheSummaryThroughTaps) {
  EnterFixedRound("general.level1");
  ASSERT_NE(renderer, nullptr) << "no off-screen renderer: the text metrics would be the fallback's";
  test.Step();  // the session's first frame: round chosen, start in half a second
  test.Advance(GameController::kStartDelaySeconds - 0.05);
  EXPECT_EQ(ShownScreen(), nullptr) << "a question before the start delay";
  test.Advance(0.05);
  ASSERT_NE(ShownScreen(), nullptr) << "no question half a second in";

  TopBarController* topBar = game->TopBar;
  std::set<std::string> checkedScreens;
  const int rounds = GameplayFixedRoundController::kAllRoundPoints;
  for (int i = 0; i < rounds; ++i) {
    const Question* question = Current();
    ASSERT_NE(question, nullptr) << "question " << i;
    GameObject* screen = ShownScreen();
    ASSERT_NE(screen, nullptr) << "question " << i;
    test.Advance(1.0);  // the hint and skip buttons have popped in
    // The question's words are on the screen the session picked for its kind.
    auto* questionText = screen->FindDescendant("QuestionText");
    ASSERT_NE(questionText, nullptr) << screen->Name();
    EXPECT_EQ(questionText->GetComponent<engine::Text>()->Value(), question->properties.Get(PropertyKey::Question).ToText());
    if (checkedScreens.insert(screen->Name()).second) {  // each kind of screen once
      ExpectLaidOutOnCanvas("question " + std::to_string(i) + " on " + screen->Name());
      Shoot("question-" + screen->Name());
    }

    const bool correctly = i != 1;
    Answer(correctly);
    if (HasFatalFailure()) return;
    test.Advance(1.5);  // the verdict, then the half-second pause before the panel
    EXPECT_EQ(topBar->ProgressImages[static_cast<std::size_t>(i)]->color,
              correctly ? TopBarController::kCorrectColor : TopBarController::kWrongColor)
        << "question " << i;
    GameObject* panel = round->AnswerResult;
    ASSERT_TRUE(panel->IsActiveInHierarchy()) << "no answer result after question " << i;
    EXPECT_EQ(panel->FindDescendant("ResultText")->GetComponent<engine::Text>()->Value(),
              correctly ? "CORRECT!" : "WRONG!");
    if (i < 2) {
      test.Advance(0.3);
      ExpectLaidOutOnCanvas("answer result " + std::to_string(i));
      Shoot("answer-result-" + std::to_string(i));
    }
    TapOn("NextQuestionButton");
    if (HasFatalFailure()) return;
    test.Advance(1.0);
    if (i + 1 < rounds) {
      ASSERT_NE(Current(), question) << "the next button did not move on after question " << i;
      ASSERT_NE(ShownScreen(), nullptr) << "no screen for question " << i + 1;
    }
  }

  // Nine of ten: the level result counts two stars up, then the summary lists the round.
  ASSERT_TRUE(round->LevelResult->IsActiveInHierarchy());
  test.Advance(3.0);
  ExpectLaidOutOnCanvas("level result");
  Shoot("level-result");
  const int creditsBefore = data->credits;
  TapOn("ClaimButton1");
  EXPECT_GT(data->credits, creditsBefore);
  test.Advance(0.5);
  auto* popup = test.world.FindComponent<PopupInterfaceController>();
  ASSERT_TRUE(popup != nullptr && popup->IsOpen());
  ExpectLaidOutOnCanvas("reward popup");
  Shoot("reward-popup");
  TapOn("PopupActionButton");
  test.Advance(0.5);
  TapOn(*round->LevelResult->FindDescendant("NextButton"));
  test.Advance(0.5);
  ASSERT_TRUE(round->LevelSummary->IsActiveInHierarchy());
  auto* summary = round->LevelSummary->GetComponent<FixedRoundLevelSummaryController>();
  EXPECT_EQ(summary->levelSummaryQuestions.size(), static_cast<std::size_t>(rounds));
  ExpectLaidOutOnCanvas("level summary");
  Shoot("level-summary");
}

}  // namespace
}  // namespace velmora::scenes
