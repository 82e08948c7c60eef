// Picks the text font (see font_locator.h).
#include "engine/backend/sdl/font_locator.h"

#include <system_error>

#include "engine/assets/asset_store.h"

namespace engine {

std::filesystem::path FontLocator::Find(const AssetStore& assets) {
  std::error_code ec;
  const std::filesystem::path folder = assets.PathOf("fonts");
  if (std::filesystem::is_directory(folder, ec)) {
    for (const std::string& name : assets.ListFiles("fonts")) {
      const std::filesystem::path path = folder / name;
      if (path.extension() == ".ttf" || path.extension() == ".TTF") return path;
    }
  }
  if (std::filesystem::is_regular_file(kFallbackFont, ec)) return kFallbackFont;
  return {};
}

}  // namespace engine
