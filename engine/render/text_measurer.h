// How wide a run of text is and how tall a line: all that wrapping and text sizing need.
// A backend that draws text implements it for the font it draws with (the SDL backend
// with SDL_ttf) and hands it out through Backend::GetTextMeasurer(); without one the
// World uses FallbackTextMeasurer, a fixed metric that gives the same layout on every
// machine (headless tests, CI).
#pragma once

#include <string_view>

namespace engine {

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // Advance width of `utf8` (one line, no '\n') at `fontSize`, both canvas pixels.
  virtual float Width(std::string_view utf8, float fontSize, bool bold) = 0;
  // Distance from the top of one line to the top of the next, canvas pixels.
  virtual float LineHeight(float fontSize, bool bold) = 0;
};

// Every code point is half the font size wide (bold: 0.55), lines are 1.2 font sizes.
class FallbackTextMeasurer final : public TextMeasurer {
 public:
  float Width(std::string_view utf8, float fontSize, bool bold) override {
    int codePoints = 0;
    for (char c : utf8) codePoints += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return static_cast<float>(codePoints) * fontSize * (bold ? 0.55f : 0.5f);
  }
  float LineHeight(float fontSize, bool) override { return fontSize * 1.2f; }
};

}  // namespace engine
