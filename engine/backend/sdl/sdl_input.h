// Turns SDL events into the engine's InputEvents: mouse and touch become pointers in
// canvas pixels (through the window's letterbox), Escape and the Android back key become
// Back, closing the window (or the system ending the app) becomes Quit.
// Internal to engine_sdl (includes SDL headers).
#pragma once

#include <SDL.h>

#include <map>
#include <vector>

#include "engine/backend/backend.h"
#include "engine/backend/sdl/letterbox.h"

namespace engine {

class SdlInput {
 public:
  // The window's size in window coordinates (what mouse events are measured in).
  void SetWindowSize(int width, int height);

  // Appends what `event` means to the engine; ignores everything else.
  void Translate(const SDL_Event& event, std::vector<InputEvent>& out);

 private:
  int FingerIndex(SDL_FingerID finger, bool allocate);

  Letterbox box_ = Letterbox::Fit(kCanvasSize, kCanvasSize);
  Vec2 window_ = kCanvasSize;
  bool mouseDown_ = false;
  std::map<SDL_FingerID, int> fingers_;  // SDL's finger ids -> small, reused indices
};

}  // namespace engine
