// Which TrueType files draw the game's text: the shipped font when the assets carry one,
// else a system font that Debian installs (fonts-dejavu-core). A bold face is the
// regular file's "-Bold" sibling when there is one; without it bold is synthesised
// (unless the one face is heavy already, like a semi-bold).
#pragma once

#include <filesystem>

namespace engine {

class AssetStore;

class FontLocator {
 public:
  static constexpr const char* kFallbackFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  // The first regular .ttf (by name) in the assets' fonts folder, else its first .ttf of
  // any weight, else the fallback; empty when there is none at all.
  static std::filesystem::path Find(const AssetStore& assets);

  // "Name-Bold.ttf" beside "Name.ttf" (the font itself if it is bold already); empty
  // when there is none.
  static std::filesystem::path BoldFace(const std::filesystem::path& font);
};

}  // namespace engine
