// Which kind of round a game scene plays, as the hand-over property "game_mode" carries
// it (a whole number). The menus write it when they start a round and read it back to
// find the screen to return to.
#pragma once

namespace velmora {

enum class GameMode { MIXED_ROUND = 0, FIXED_ROUND = 1, LEARN_MINIROUND = 2 };

}  // namespace velmora
