// Where a sound clip named by the game lives: audio/<name>.wav, then .ogg; a name that
// already carries one of those extensions is taken as it is.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/assets/asset_store.h"

namespace engine {

inline std::optional<std::filesystem::path> FindAudioClip(const AssetStore& assets, std::string_view name) {
  const std::string base(name);
  std::error_code ec;
  for (const std::string& candidate : {base, base + ".wav", base + ".ogg"}) {
    const std::filesystem::path path = assets.PathOf("audio/" + candidate);
    const auto ext = path.extension();
    if ((ext == ".wav" || ext == ".ogg") && std::filesystem::is_regular_file(path, ec)) return path;
  }
  return std::nullopt;
}

}  // namespace engine
