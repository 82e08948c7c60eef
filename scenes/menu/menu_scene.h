// The menu scene: the persistent services, the stack of menu screens with their
// controllers, the mascot, the settings panel, the shop and the popup window, laid out
// on the 720 x 1280 portrait canvas.
//
// Objects a script can tap (names are unique among the objects shown at one time):
//   main menu      "StartButton", "RateButton", "MoreQuizzesButton", "ShopButton",
//                  "SettingsButton"; the mascot "Mascot" with its "DialogueBubble"
//   settings       "SettingsOverlay", "SoundsButton", "MusicButton", "RateGameButton",
//                  "FeedbackButton", "MoreGamesButton", "SettingsShopButton",
//                  "SettingsCloseButton"
//   categories     "CategoryBackButton", "Category_general", "Category_mixed",
//                  "Category_learn"
//   fixed levels   "FixedLevelBackButton", level buttons "FixedLevel_1", "FixedLevel_2", ...
//   mixed levels   "MixedLevelBackButton", level buttons "MixedLevel_1", ...
//   modes          "ModeBackButton", "ModeStartButton", mode buttons "Mode_1", ...
//   info cards     "CardBackButton", grid buttons "InfoCard_0", "InfoCard_1", ... (in card
//                  order), the open card's "PreviousCardButton", "NextCardButton",
//                  "WikipediaButton", "TriviaButton", "CloseCardButton", "ClosingArea"
//   shop and popup see scenes/kit/shop.h and scenes/kit/popup_window.h
//
// Screens: "MainMenu", "CategoryChoice", "FixedLevelChoice", "MixedLevelChoice",
// "MixedLevelModeChoice", "CardChoice" (children of "Screens").
#pragma once

namespace engine {
class World;
}

namespace velmora {

inline constexpr const char* kMenuScene = "MenuScene";

void BuildMenuScene(engine::World& world);

}  // namespace velmora
