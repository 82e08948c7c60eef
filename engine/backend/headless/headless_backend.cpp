#include "engine/backend/headless/headless_backend.h"

namespace engine {

HeadlessBackend::HeadlessBackend(Sound sound) {
  if (sound == Sound::Recording) {
    auto recording = std::make_unique<RecordingAudioDevice>();
    recording_ = recording.get();
    audio_ = std::move(recording);
  } else {
    audio_ = std::make_unique<SilentAudioDevice>();
  }
}

void HeadlessBackend::PollEvents(std::vector<InputEvent>& out) {
  out.insert(out.end(), pending_.begin(), pending_.end());
  pending_.clear();
}

}  // namespace engine
