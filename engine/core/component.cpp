#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

Component::~Component() = default;

World& Component::GetWorld() const { return object_->GetWorld(); }

}  // namespace engine
