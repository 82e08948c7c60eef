// The first screen the program shows until the game's own scenes exist: a title and a
// button that reacts to taps, drawn with the engine's widgets so the look can be judged.
#pragma once

namespace engine {
class World;
}

namespace velmora {

inline constexpr const char* kPlaceholderScene = "Placeholder";
inline constexpr const char* kPlaceholderButton = "StartButton";

void RegisterPlaceholderScene(engine::World& world);

}  // namespace velmora
