#include "src/menu/info_cards/image_level_button.h"

#include "engine/assets/asset_store.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"

namespace velmora {

void ImageLevelButton::Setup(const Question& q) {
  question = &q;
  if (buttonImage == nullptr) return;
  const engine::AssetStore* assets = GetWorld().Assets();
  buttonImage->texture =
      assets != nullptr ? assets->LoadResourceTexture(q.properties.Get(PropertyKey::Image).AsText()) : nullptr;
}

}  // namespace velmora
