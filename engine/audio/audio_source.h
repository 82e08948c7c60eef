// A voice on an object: one clip by name, a volume, play from the start (restarting a
// clip that still sounds), stop, loop. The device voice is made on first use and freed
// with the component.
#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace engine {

class AudioDevice;

class AudioSource : public Behaviour {
 public:
  AudioSource() = default;
  explicit AudioSource(std::string clipName) : clip_(std::move(clipName)) {}
  ~AudioSource() override;

  const std::string& Clip() const { return clip_; }
  // Changing the clip stops the old one and makes a new voice on next use.
  void SetClip(std::string clipName);
  float Volume() const { return volume_; }
  void SetVolume(float volume);  // 0..1
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  bool Mute() const { return mute_; }
  void SetMute(bool mute);

  void Play();
  void Stop();
  bool IsPlaying() const;

 private:
  int Voice();
  void Release();

  std::string clip_;
  float volume_ = 1.0f;
  bool loop_ = false;
  bool mute_ = false;
  int voice_ = -1;
  AudioDevice* device_ = nullptr;
};

}  // namespace engine
