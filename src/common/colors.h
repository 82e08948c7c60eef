// Colour texts and the difficulty palette shown on level buttons.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace velmora {

class Colors {
 public:
  // "#019137" for "Very easy" and "Easy", "#f3bf01" "Medium", "#e70030" "Hard",
  // "#520901" "Very hard"; "#fff" for anything else. Exact, case-sensitive match.
  static std::string GetColorHexForDifficulty(std::string_view difficulty);
  static engine::Color GetColorForDifficulty(std::string_view difficulty);

  // "#rrggbb" or "#rgb", either letter case, opaque. A text that is not such a colour
  // gives opaque white, so a content typo shows as a plain button instead of a crash.
  static engine::Color HexToColor(std::string_view colorHex);
};

}  // namespace velmora
