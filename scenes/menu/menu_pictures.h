// Pictures only the menu draws, made in code so that they stay sharp and tintable: the
// level stars and the mode checkbox's tick. White on transparent; tint them.
#pragma once

#include "engine/assets/texture.h"

namespace velmora::menu_scene {

// A five-pointed star: filled, or only its outline (an empty star slot).
engine::TextureRef StarTexture(bool filled);
// A tick mark.
engine::TextureRef TickTexture();

}  // namespace velmora::menu_scene
