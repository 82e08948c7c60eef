// An AudioDevice that plays nothing (headless and scripted runs without sound).
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_device.h"

namespace engine {

class SilentAudioDevice : public AudioDevice {
 public:
  int LoadClip(std::string_view name) override;
  int CreateSource(int clip) override;
  void DestroySource(int) override {}
  void Play(int, bool) override {}
  void Stop(int) override {}
  bool IsPlaying(int) const override { return false; }
  void SetSourceVolume(int, float) override {}
  void SetMasterVolume(float volume) override { master_ = volume; }
  float MasterVolume() const override { return master_; }

 private:
  std::vector<std::string> clips_;
  int nextSource_ = 0;
  float master_ = 1.0f;
};

}  // namespace engine
