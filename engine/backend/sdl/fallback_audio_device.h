// What the SDL backend uses in place of a sound card (none found, or sound turned off):
// plays nothing, but still resolves clip names against the audio folder, so a missing
// clip is reported the same way with or without a sound card.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"

namespace engine {

class AssetStore;

class FallbackAudioDevice final : public AudioDevice {
 public:
  explicit FallbackAudioDevice(const AssetStore& assets) : assets_(assets) {}

  int LoadClip(std::string_view name) override;
  int CreateSource(int clip) override;
  void DestroySource(int source) override;
  void Play(int, bool) override {}
  void Stop(int) override {}
  bool IsPlaying(int) const override { return false; }
  void SetSourceVolume(int, float) override {}
  void SetMasterVolume(float volume) override;
  float MasterVolume() const override { return master_; }

 private:
  const AssetStore& assets_;
  std::map<std::string, int, std::less<>> clips_;
  int nextClip_ = 0;
  int nextSource_ = 0;
  float master_ = 1.0f;
};

}  // namespace engine
