// The sound hardware as the engine sees it: clips loaded by name, one voice ("source")
// per clip user, a master volume. Implemented by SDL_mixer, by a silent device for
// headless runs, and by a recording device in tests.
#pragma once

#include <string_view>

namespace engine {

class AudioDevice {
 public:
  static constexpr int kInvalid = -1;

  virtual ~AudioDevice() = default;

  // Loads the clip `name` from the audio folder once (later calls return the same id).
  // Missing or undecodable: logs a message naming it and returns kInvalid.
  virtual int LoadClip(std::string_view name) = 0;

  // A new voice that plays `clip`; kInvalid clip gives a voice that stays silent.
  virtual int CreateSource(int clip) = 0;
  virtual void DestroySource(int source) = 0;

  // Plays from the start; a voice that still sounds is restarted.
  virtual void Play(int source, bool loop) = 0;
  virtual void Stop(int source) = 0;
  virtual bool IsPlaying(int source) const = 0;

  // 0 (silent) to 1 (full).
  virtual void SetSourceVolume(int source, float volume) = 0;
  virtual void SetMasterVolume(float volume) = 0;
  virtual float MasterVolume() const = 0;
};

}  // namespace engine
