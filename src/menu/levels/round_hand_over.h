// Starting a round from a level choice: the hand-over properties the game scene reads,
// then the game scene.
#pragma once

#include "src/common/value.h"
#include "src/content/content_records.h"
#include "src/game/session/game_controller.h"

namespace engine {
class World;
}  // namespace engine

namespace velmora {

inline constexpr const char* kGameScene = "GameScene";

// "game_state" = "game", "game_mode" = `mode` (as its whole number), "game_category" =
// `category`, "game_categories" = `modes` (nothing: the level plays its own questions),
// "game_result" cleared; then loads the game scene at the end of the frame.
void StartRound(engine::World& world, GameController::GameMode mode, const Category& category,
                CategoryListRef modes = nullptr);

}  // namespace velmora
