// Scene registration (see scene_setup.h).
#include "app/velmora/scene_setup.h"

#include "app/velmora/placeholder_scene.h"

namespace velmora {

std::string RegisterScenes(engine::World& world) {
  RegisterPlaceholderScene(world);
  return kPlaceholderScene;
}

}  // namespace velmora
