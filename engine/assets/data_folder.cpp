// The private, writable data folder (the saved profile lives there).
#include "engine/assets/asset_store.h"

#include <cstdlib>
#include <system_error>
#include <utility>

#include "engine/core/log.h"

namespace engine {

DataFolder::DataFolder(std::filesystem::path root) : root_(std::move(root)) {
  std::error_code ec;
  std::filesystem::create_directories(root_, ec);
  if (ec) Log::Error("cannot create data folder " + root_.string() + ": " + ec.message());
}

std::filesystem::path DataFolder::DefaultRoot() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "velmora";
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / "velmora";
  }
  // No home at all (a bare service account): stay beside the working directory.
  return std::filesystem::path("velmora-data");
}

}  // namespace engine
