#include "engine/audio/silent_audio_device.h"

#include <algorithm>

namespace engine {

int SilentAudioDevice::LoadClip(std::string_view name) {
  auto it = std::find(clips_.begin(), clips_.end(), name);
  if (it != clips_.end()) return static_cast<int>(it - clips_.begin());
  clips_.emplace_back(name);
  return static_cast<int>(clips_.size()) - 1;
}

int SilentAudioDevice::CreateSource(int) { return nextSource_++; }

}  // namespace engine
