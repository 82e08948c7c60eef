// The one place where the program learns which scenes exist and which opens first.
#pragma once

#include <string>

namespace engine {
class World;
}

namespace velmora {

// Registers every scene with `world` and returns the name of the first one to load.
std::string RegisterScenes(engine::World& world);

}  // namespace velmora
