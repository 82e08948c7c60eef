// The SDL backend's silent fallback device (see fallback_audio_device.h).
#include "engine/backend/sdl/fallback_audio_device.h"

#include <algorithm>

#include "engine/backend/sdl/audio_clip_path.h"
#include "engine/core/log.h"

namespace engine {

int FallbackAudioDevice::LoadClip(std::string_view name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  int id = kInvalid;
  if (FindAudioClip(assets_, name)) {
    id = nextClip_++;
  } else {
    Log::Error("missing sound \"" + std::string(name) + "\": no " + assets_.PathOf("audio").string() + "/" +
               std::string(name) + ".wav or .ogg");
  }
  clips_.emplace(std::string(name), id);
  return id;
}

int FallbackAudioDevice::CreateSource(int) { return nextSource_++; }

void FallbackAudioDevice::DestroySource(int) {}

void FallbackAudioDevice::SetMasterVolume(float volume) { master_ = std::clamp(volume, 0.0f, 1.0f); }

}  // namespace engine
