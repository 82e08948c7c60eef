// Draws DrawLists with SDL's 2D renderer, always onto a canvas of kCanvasSize pixels:
// off-screen that canvas is a software surface (no display needed); on a window it is a
// render target that is then shown scaled to fit, letter-boxed. Both go through the same
// drawing code, so a headless screenshot shows what the window shows.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/renderer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class SdlFonts;
class SdlTextCache;
class TextMeasurer;

class SdlRenderer final : public Renderer {
 public:
  struct Stats {
    std::uint64_t textureUploads = 0;  // pictures copied to the renderer
    std::uint64_t textRenders = 0;     // text blocks laid out and rasterised
  };

  // A software renderer on a surface of its own; needs no display. Null (with a
  // reason) when SDL cannot create it.
  static std::unique_ptr<SdlRenderer> CreateOffscreen(const std::filesystem::path& fontFile, std::string* error);

  // A renderer for `window` (hardware when available, else software); the window must
  // outlive the renderer.
  static std::unique_ptr<SdlRenderer> CreateForWindow(SDL_Window* window, const std::filesystem::path& fontFile,
                                                      std::string* error);

  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  void Render(const DrawList& list) override;
  bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) override;

  const Stats& GetStats() const;
  // Measures text with the font this renderer draws it with.
  TextMeasurer& Fonts();
  bool HasVsync() const { return vsync_; }

 private:
  SdlRenderer() = default;
  bool Init(std::string* error);

  SDL_Texture* Upload(Texture& texture);
  void DrawQuad(const DrawCommand& command);
  void DrawSolid(const DrawCommand& command);
  void DrawText(const DrawCommand& command);
  void Present();

  SDL_Window* window_ = nullptr;        // null off-screen
  SDL_Surface* surface_ = nullptr;      // the canvas off-screen
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* canvas_ = nullptr;       // the canvas on a window
  std::unique_ptr<SdlFonts> fonts_;
  std::unique_ptr<SdlTextCache> text_;
  std::filesystem::path fontFile_;
  // Uploaded pictures hold a weak reference to this, so a picture outliving the renderer
  // does not free a texture that SDL_DestroyRenderer has already freed.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  mutable Stats stats_;
  bool rendered_ = false;
  bool vsync_ = false;
  std::uint64_t lastPresentMs_ = 0;  // for pacing windows that have no vsync
};

}  // namespace engine
