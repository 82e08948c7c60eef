// The one-button master mute: silences effects and music together through the engine's
// master volume, independently of the sound manager's two switches. Shows its on or off
// picture on its object's image.
#pragma once

#include "engine/assets/texture.h"
#include "engine/core/behaviour.h"

namespace velmora {

class SoundButton final : public engine::Behaviour {
 public:
  void Start() override;
  // Bound to the button.
  void OnClick();

  // Set in the scene.
  engine::TextureRef soundsOnSprite;
  engine::TextureRef soundsOffSprite;

 private:
  void ShowSprite(bool on);
};

}  // namespace velmora
