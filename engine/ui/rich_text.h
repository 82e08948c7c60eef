// Rich-text colour tags inside a text: <color='#29ad00'>…</color>, <color="#29ad00">,
// <color=#fff>, with 3, 4, 6 or 8 hexadecimal digits. Tags nest; an open tag without
// its close colours the rest of the text. Anything else that looks like a tag (unknown
// names, bad colours, a close without an open, a '<' without '>') stays as text.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace engine {

// Splits `text` into runs; untagged runs get `base`. Empty runs are dropped and
// neighbours of one colour merged.
std::vector<TextSpan> ParseRichText(std::string_view text, Color base);

// "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa"; nullopt otherwise.
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace engine
