// Text layout and rasterising on SDL_ttf (see sdl_text_cache.h). SDL_ttf wraps text of a
// single colour only, so runs of several colours are laid out here: words are measured
// with the font, broken greedily at spaces, and each coloured piece is rendered and
// copied into one surface per block.
#include "engine/backend/sdl/sdl_text_cache.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/backend/sdl/font_locator.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Blocks not drawn for this many frames lose their texture even if still alive (a hidden
// panel's texts); they are rebuilt when shown again.
constexpr std::uint64_t kIdleFrames = 600;

struct Piece {
  std::string text;
  SDL_Color color;
  int width = 0;  // pixels
};

struct Line {
  std::vector<Piece> pieces;
  int width = 0;
};

SDL_Color ToSdl(const Color& c) {
  auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

int Measure(TTF_Font* font, const std::string& text) {
  int w = 0, h = 0;
  if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

// One word (no spaces) possibly made of several coloured pieces.
struct Word {
  std::vector<Piece> pieces;
  int width = 0;
};

// Greedy line breaking: a word goes on the current line unless it would cross
// `wrapWidth`; a word wider than a whole line stands alone and overflows.
std::vector<Line> Layout(TTF_Font* font, const TextBlock& block, int wrapWidth) {
  std::vector<Line> lines(1);
  const int spaceWidth = Measure(font, " ");
  Word word;
  int pendingSpaces = 0;

  auto flushWord = [&] {
    if (word.pieces.empty()) return;
    Line* line = &lines.back();
    // Spaces at the start of a line would only shift its alignment.
    int gap = line->pieces.empty() ? 0 : pendingSpaces * spaceWidth;
    if (block.wrap && !line->pieces.empty() && line->width + gap + word.width > wrapWidth) {
      lines.emplace_back();
      line = &lines.back();
      gap = 0;
    }
    if (gap > 0) {
      line->pieces.push_back({std::string(static_cast<std::size_t>(pendingSpaces), ' '), {0, 0, 0, 0}, gap});
      line->width += gap;
    }
    for (Piece& piece : word.pieces) {
      line->width += piece.width;
      line->pieces.push_back(std::move(piece));
    }
    word = {};
    pendingSpaces = 0;
  };

  for (const TextSpan& span : block.spans) {
    const SDL_Color color = ToSdl(span.color);
    std::string run;
    auto flushRun = [&] {
      if (run.empty()) return;
      const int w = Measure(font, run);
      word.pieces.push_back({std::move(run), color, w});
      word.width += w;
      run.clear();
    };
    for (char ch : span.text) {
      if (ch == ' ' || ch == '\n') {
        flushRun();
        flushWord();
        if (ch == ' ') {
          ++pendingSpaces;
        } else {
          lines.emplace_back();
          pendingSpaces = 0;
        }
      } else {
        run.push_back(ch);
      }
    }
    flushRun();  // a word may go on in the next span
  }
  flushWord();
  return lines;
}

}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, std::filesystem::path fontFile)
    : renderer_(renderer), fontFile_(std::move(fontFile)), boldFile_(FontLocator::BoldFace(fontFile_)) {
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) Log::Error(std::string("text is off: SDL_ttf failed to start: ") + TTF_GetError());
}

SdlTextCache::~SdlTextCache() {
  for (auto& [key, entry] : entries_) Release(entry);
  for (auto& [key, font] : fonts_) {
    if (font) TTF_CloseFont(font);
  }
  if (ttfReady_) TTF_Quit();
}

TTF_Font* SdlTextCache::Font(int pixelSize, bool bold) {
  const auto key = std::make_pair(pixelSize, bold);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* font = nullptr;
  bool boldFace = false;
  if (ttfReady_ && bold && !boldFile_.empty()) {
    font = TTF_OpenFont(boldFile_.string().c_str(), pixelSize);
    boldFace = font != nullptr;
  }
  if (ttfReady_ && !font && !fontFile_.empty()) font = TTF_OpenFont(fontFile_.string().c_str(), pixelSize);
  if (!font) {
    if (!fontFailureLogged_) {
      Log::Error("text is off: cannot open font " + (fontFile_.empty() ? std::string("(none found)") : fontFile_.string()) +
                 ": " + TTF_GetError());
      fontFailureLogged_ = true;
    }
  } else if (bold && !boldFace) {
    // No bold face beside the font: thicken the regular one.
    TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  }
  fonts_[key] = font;
  return font;
}

SDL_Surface* SdlTextCache::Rasterise(const TextBlock& block, int wrapWidth) {
  TTF_Font* font = Font(std::max(1, static_cast<int>(std::lround(block.fontSize))), block.bold);
  if (!font) return nullptr;
  const std::vector<Line> lines = Layout(font, block, wrapWidth);
  int width = 0;
  for (const Line& line : lines) width = std::max(width, line.width);
  const int lineHeight = TTF_FontLineSkip(font);
  const int height = lineHeight * static_cast<int>(lines.size());
  if (width <= 0 || height <= 0) return nullptr;

  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return nullptr;
  SDL_FillRect(surface, nullptr, 0);

  const float alignX = [&] {
    switch (block.align) {
      case TextAlign::UpperCenter: case TextAlign::MiddleCenter: case TextAlign::LowerCenter: return 0.5f;
      case TextAlign::UpperRight: case TextAlign::MiddleRight: case TextAlign::LowerRight: return 1.0f;
      default: return 0.0f;
    }
  }();
  int y = 0;
  for (const Line& line : lines) {
    int x = static_cast<int>(std::lround(static_cast<float>(width - line.width) * alignX));
    for (const Piece& piece : line.pieces) {
      if (piece.text.find_first_not_of(' ') != std::string::npos) {
        if (SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, piece.text.c_str(), piece.color)) {
          // Copy, not blend: pieces do not overlap and the target starts transparent,
          // so blending would only darken the glyph edges.
          SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
          SDL_Rect at{x, y, glyphs->w, glyphs->h};
          SDL_BlitSurface(glyphs, nullptr, surface, &at);
          SDL_FreeSurface(glyphs);
        }
      }
      x += piece.width;
    }
    y += lineHeight;
  }
  return surface;
}

SdlTextCache::Rendered SdlTextCache::Get(const std::shared_ptr<const TextBlock>& block, float wrapWidth) {
  if (!block) return {};
  const int wrap = std::max(1, static_cast<int>(std::lround(wrapWidth)));
  Entry& entry = entries_[block.get()];
  // An expired weak pointer means the address was reused by a new block.
  if (entry.block.lock() != block || entry.wrapWidth != wrap) {
    Release(entry);
    entry.block = block;
    entry.wrapWidth = wrap;
    ++renderCount_;
    if (SDL_Surface* surface = Rasterise(*block, wrap)) {
      entry.rendered.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      entry.rendered.width = surface->w;
      entry.rendered.height = surface->h;
      SDL_FreeSurface(surface);
      if (entry.rendered.texture) SDL_SetTextureBlendMode(entry.rendered.texture, SDL_BLENDMODE_BLEND);
    }
  }
  entry.lastUsedFrame = frame_;
  return entry.rendered;
}

void SdlTextCache::EndFrame() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.block.expired() || frame_ - it->second.lastUsedFrame > kIdleFrames) {
      Release(it->second);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  ++frame_;
}

void SdlTextCache::Release(Entry& entry) {
  if (entry.rendered.texture) SDL_DestroyTexture(entry.rendered.texture);
  entry.rendered = {};
}

}  // namespace engine
