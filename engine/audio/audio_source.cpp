#include "engine/audio/audio_source.h"

#include "engine/audio/audio_device.h"
#include "engine/core/world.h"

namespace engine {

AudioSource::~AudioSource() { Release(); }

void AudioSource::Release() {
  if (device_ != nullptr && voice_ != AudioDevice::kInvalid) {
    device_->Stop(voice_);
    device_->DestroySource(voice_);
  }
  voice_ = AudioDevice::kInvalid;
}

int AudioSource::Voice() {
  if (voice_ == AudioDevice::kInvalid) {
    device_ = &GetWorld().Audio();
    voice_ = device_->CreateSource(device_->LoadClip(clip_));
    device_->SetSourceVolume(voice_, mute_ ? 0.0f : volume_);
  }
  return voice_;
}

void AudioSource::SetClip(std::string clipName) {
  if (clipName == clip_) return;
  Release();
  clip_ = std::move(clipName);
}

void AudioSource::SetVolume(float volume) {
  volume_ = volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume);
  if (voice_ != AudioDevice::kInvalid) device_->SetSourceVolume(voice_, mute_ ? 0.0f : volume_);
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  if (voice_ != AudioDevice::kInvalid) device_->SetSourceVolume(voice_, mute_ ? 0.0f : volume_);
}

void AudioSource::Play() {
  if (clip_.empty()) return;
  const int voice = Voice();
  device_->Play(voice, loop_);
}

void AudioSource::Stop() {
  if (voice_ != AudioDevice::kInvalid) device_->Stop(voice_);
}

bool AudioSource::IsPlaying() const { return voice_ != AudioDevice::kInvalid && device_->IsPlaying(voice_); }

}  // namespace engine
