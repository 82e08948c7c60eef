// The text font opened with SDL_ttf at every size and weight the game asks for, and the
// engine's TextMeasurer over it, so the UI measures text with the very font it is drawn
// with. Without a usable font, text is measured with the engine's fixed fallback metric
// (and not drawn). Internal to engine_sdl (includes SDL headers).
#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <string_view>
#include <utility>

#include "engine/render/text_measurer.h"

namespace engine {

class SdlFonts final : public TextMeasurer {
 public:
  // `fontFile`: the regular face; its "-Bold" sibling, if any, draws bold text.
  explicit SdlFonts(std::filesystem::path fontFile);
  ~SdlFonts() override;
  SdlFonts(const SdlFonts&) = delete;
  SdlFonts& operator=(const SdlFonts&) = delete;

  // The font for `fontSize` canvas pixels (rounded to whole pixels); null when no font
  // can be opened (said once in the log).
  TTF_Font* Get(float fontSize, bool bold);

  float Width(std::string_view utf8, float fontSize, bool bold) override;
  float LineHeight(float fontSize, bool bold) override;

 private:
  std::filesystem::path fontFile_;
  std::filesystem::path boldFile_;  // empty: bold is synthesised from fontFile_
  bool ttfReady_ = false;
  bool failureLogged_ = false;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;  // (pixel size, bold); null: failed
  FallbackTextMeasurer fallback_;
};

}  // namespace engine
