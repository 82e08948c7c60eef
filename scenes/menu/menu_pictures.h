// Pictures only the menu draws, made in code so that they stay sharp and tintable: the
// level stars (coloured in themselves, since the level buttons tint them white) and the
// mode checkbox's tick and the master mute's loudspeaker (white, to tint).
#pragma once

#include "engine/assets/texture.h"

namespace velmora::menu_scene {

// A five-pointed star: filled gold, or only a pale outline (an empty star slot).
engine::TextureRef StarTexture(bool filled);
// A tick mark.
engine::TextureRef TickTexture();
// A loudspeaker with sound waves (on), or struck through (off).
engine::TextureRef SpeakerTexture(bool on);

}  // namespace velmora::menu_scene
