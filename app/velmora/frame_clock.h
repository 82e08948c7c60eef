// How long each frame lasts: a fixed step for headless runs (so a script plays the same
// every time) or the real time since the previous frame in the window.
#pragma once

#include <algorithm>
#include <chrono>

namespace velmora {

class FrameClock {
 public:
  static constexpr double kStep = 1.0 / 60.0;  // seconds
  // A stall (a dragged window, a breakpoint) counts as this much at most, so timed
  // things do not jump ahead all at once.
  static constexpr double kMaxRealStep = 0.25;  // seconds

  static FrameClock Fixed(double step = kStep) { return FrameClock(step); }
  static FrameClock RealTime() { return FrameClock(0.0); }

  // Seconds for the frame about to run.
  double Next() {
    if (fixed_ > 0.0) return fixed_;
    const auto now = std::chrono::steady_clock::now();
    const double seconds = started_ ? std::chrono::duration<double>(now - last_).count() : kStep;
    started_ = true;
    last_ = now;
    return std::clamp(seconds, 0.0, kMaxRealStep);
  }

 private:
  explicit FrameClock(double fixed) : fixed_(fixed) {}

  double fixed_;
  bool started_ = false;
  std::chrono::steady_clock::time_point last_;
};

}  // namespace velmora
