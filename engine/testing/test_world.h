// A headless World for tests: a recording audio device, a clock the test advances in
// fixed steps (Advance lands exactly on the requested time: the last frame is shortened),
// input helpers that go through real hit testing and the frame loop, and a log capture.
#pragma once

#include <string_view>

#include "engine/backend/headless/headless_backend.h"
#include "engine/core/world.h"
#include "engine/testing/log_capture.h"

namespace engine {

class TestWorld {
 public:
  // `step`: seconds per frame.
  explicit TestWorld(double step = 1.0 / 60.0);

  LogCapture log;  // first, so it also sees what the world logs while it goes
  HeadlessBackend backend;
  World world;

  // One frame of `step` seconds.
  void Step();
  // Frames of `step` seconds until exactly `seconds` later.
  void Advance(double seconds);
  // LoadScene, then one frame so the scene exists.
  void LoadScene(std::string_view name);

  // Down and up at the centre of the object's rect, then one frame. Returns the object
  // the press actually went to (an overlay on top, say), or null.
  GameObject* Tap(GameObject& object);
  GameObject* Tap(std::string_view name);
  // Down at the object's centre, `moves` moves (one per frame) adding up to `delta`
  // (canvas pixels, y down), up. Returns what the press hit.
  GameObject* Drag(GameObject& object, Vec2 delta, int moves = 4);
  void PressBack();

  RecordingAudioDevice& Audio() { return *backend.Recording(); }
  double StepSeconds() const { return step_; }

 private:
  double step_;
};

}  // namespace engine
