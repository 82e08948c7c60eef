// Plays a Script on a running World: taps and drags go in as pointer events at the
// named object's centre, so they pass through the same hit testing as a finger; each
// action is followed by the frames it needs, run by the caller's frame function.
#pragma once

#include <functional>
#include <string>

#include "app/velmora/script.h"

namespace engine {
class World;
}

namespace velmora {

class ScriptRunner {
 public:
  // Runs one frame; false when the run has to end now (the window was closed, the
  // frame budget is spent).
  using FrameFunction = std::function<bool()>;

  static constexpr int kDragMoves = 4;  // pointer moves per drag, one per frame

  enum class Outcome {
    Finished,  // every command ran
    Stopped,   // the frame function ended the run early; `line` says where
    Failed,    // a command could not run; `error` says why ("FILE:LINE: reason")
  };
  struct Result {
    Outcome outcome = Outcome::Finished;
    int line = 0;
    std::string error;
  };

  ScriptRunner(engine::World& world, FrameFunction frame);

  Result Run(const Script& script);

 private:
  // False when the frame function ends the run.
  bool Frames(int count);
  bool Wait(double seconds);

  engine::World& world_;
  FrameFunction frame_;
};

}  // namespace velmora
