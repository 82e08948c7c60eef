// Turns TextBlocks into SDL textures with SDL_ttf: spans keep their own colours, lines
// wrap at the rect's width, each line is aligned on its own. Fonts are opened once per
// pixel size and style; a block's texture is kept while the block lives and its wrap
// width stays the same, so an unchanged text costs one lookup per frame.
// Internal to engine_sdl (includes SDL headers).
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/render/draw_list.h"

namespace engine {

class SdlTextCache {
 public:
  struct Rendered {
    SDL_Texture* texture = nullptr;  // null: nothing visible (empty text, no font)
    int width = 0;                   // pixels
    int height = 0;
  };

  SdlTextCache(SDL_Renderer* renderer, std::filesystem::path fontFile);
  ~SdlTextCache();
  SdlTextCache(const SdlTextCache&) = delete;
  SdlTextCache& operator=(const SdlTextCache&) = delete;

  // The texture of `block` laid out for a rect `wrapWidth` pixels wide.
  Rendered Get(const std::shared_ptr<const TextBlock>& block, float wrapWidth);

  // Drops textures whose block is gone or that were not drawn for a while.
  void EndFrame();

  // How many times a block was laid out and rasterised (the cache's misses).
  std::uint64_t RenderCount() const { return renderCount_; }

 private:
  struct Entry {
    std::weak_ptr<const TextBlock> block;
    int wrapWidth = 0;
    Rendered rendered;
    std::uint64_t lastUsedFrame = 0;
  };

  TTF_Font* Font(int pixelSize, bool bold);
  SDL_Surface* Rasterise(const TextBlock& block, int wrapWidth);
  void Release(Entry& entry);

  SDL_Renderer* renderer_;
  std::filesystem::path fontFile_;
  std::filesystem::path boldFile_;  // empty: bold is synthesised from fontFile_
  bool ttfReady_ = false;
  bool fontFailureLogged_ = false;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  std::unordered_map<const TextBlock*, Entry> entries_;
  std::uint64_t frame_ = 0;
  std::uint64_t renderCount_ = 0;
};

}  // namespace engine
