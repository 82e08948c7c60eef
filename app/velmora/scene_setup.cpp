// Scene registration (see scene_setup.h).
#include "app/velmora/scene_setup.h"

#include "scenes/registry/register_scenes.h"

namespace velmora {

std::string RegisterScenes(engine::World& world) { return RegisterGameScenes(world); }

}  // namespace velmora
