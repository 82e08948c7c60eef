// The game's scenes by name, for the program and for tests that play through both.
#pragma once

#include <string>

namespace engine {
class World;
}

namespace velmora {

// Registers "MenuScene" and "GameScene" with `world`; returns the scene to open first.
std::string RegisterGameScenes(engine::World& world);

}  // namespace velmora
