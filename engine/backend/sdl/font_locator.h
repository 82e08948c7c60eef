// Which TrueType file draws the game's text: the shipped font when the assets carry one,
// else a system font that Debian installs (fonts-dejavu-core).
#pragma once

#include <filesystem>

namespace engine {

class AssetStore;

class FontLocator {
 public:
  static constexpr const char* kFallbackFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  // The first .ttf (by name) in the assets' fonts folder, else the fallback; empty when
  // neither exists.
  static std::filesystem::path Find(const AssetStore& assets);
};

}  // namespace engine
