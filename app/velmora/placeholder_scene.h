// The first screen the program shows until the game's own scenes exist: a title and a
// button that reacts to taps, drawn with the engine's widgets so the look can be judged.
// Drop this file and its registration in scene_setup.cpp once the real scenes land.
#pragma once

namespace engine {
class World;
}

namespace velmora {

inline constexpr const char* kPlaceholderScene = "Placeholder";
inline constexpr const char* kPlaceholderButton = "StartButton";
inline constexpr const char* kPlaceholderLabel = "StartButton/Label";

void RegisterPlaceholderScene(engine::World& world);

}  // namespace velmora
