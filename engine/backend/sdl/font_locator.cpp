// Picks the text fonts (see font_locator.h).
#include "engine/backend/sdl/font_locator.h"

#include <system_error>

#include "engine/assets/asset_store.h"

namespace engine {
namespace {

bool IsBoldName(const std::filesystem::path& font) { return font.stem().string().ends_with("-Bold"); }

}  // namespace

std::filesystem::path FontLocator::Find(const AssetStore& assets) {
  std::error_code ec;
  const std::filesystem::path folder = assets.PathOf("fonts");
  if (std::filesystem::is_directory(folder, ec)) {
    std::filesystem::path anyWeight;
    for (const std::string& name : assets.ListFiles("fonts")) {
      const std::filesystem::path path = folder / name;
      if (path.extension() != ".ttf" && path.extension() != ".TTF") continue;
      if (!IsBoldName(path)) return path;
      if (anyWeight.empty()) anyWeight = path;
    }
    if (!anyWeight.empty()) return anyWeight;
  }
  if (std::filesystem::is_regular_file(kFallbackFont, ec)) return kFallbackFont;
  return {};
}

std::filesystem::path FontLocator::BoldFace(const std::filesystem::path& font) {
  if (font.empty()) return {};
  if (IsBoldName(font)) return font;
  std::filesystem::path bold = font;
  bold.replace_filename(font.stem().string() + "-Bold" + font.extension().string());
  std::error_code ec;
  return std::filesystem::is_regular_file(bold, ec) ? bold : std::filesystem::path();
}

}  // namespace engine
