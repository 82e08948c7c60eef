#include "engine/core/object_template.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

GameObject& ObjectTemplate::Instantiate(GameObject& parent) const {
  GameObject& copy = parent.AddChild(name_);
  World::AwakeGuard guard(parent.GetWorld(), &copy);
  if (build_) build_(copy);
  return copy;
}

}  // namespace engine
