// A throw-away content folder: write resources and pictures, then load them through the
// real asset store.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/assets/asset_store.h"
#include "engine/assets/image_codec.h"
#include "engine/core/log.h"

namespace velmora {

class ContentFolder {
 public:
  ContentFolder() {
    std::random_device seed;
    root_ = std::filesystem::temp_directory_path() / ("velmora-content-" + std::to_string(seed()));
    std::filesystem::create_directories(root_ / "Resources");
    std::filesystem::create_directories(root_ / "images");
    previousSink_ = engine::Log::SetSink([this](engine::LogLevel, std::string_view m) { messages.emplace_back(m); });
  }
  ~ContentFolder() {
    engine::Log::SetSink(previousSink_);
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

  void Resource(const std::string& name, const std::string& json) const {
    std::ofstream(root_ / "Resources" / (name + ".json")) << json;
  }
  // A small valid picture under images/<name>.jpg (PNG bytes: the decoder goes by signature).
  void Picture(const std::string& name) const {
    std::vector<std::uint8_t> rgba(4 * 4 * 4, 200);
    ASSERT_TRUE(engine::WritePng(root_ / "images" / (name + ".jpg"), 4, 4, rgba));
  }
  void BrokenPicture(const std::string& name) const {
    std::ofstream(root_ / "images" / (name + ".jpg")) << "\xFF\xD8\xFF not really a jpeg";
  }

  engine::AssetStore& Store() {
    store_.emplace(root_);
    return *store_;
  }
  const std::filesystem::path& Root() const { return root_; }

  std::vector<std::string> messages;

 private:
  std::filesystem::path root_;
  std::optional<engine::AssetStore> store_;
  engine::Log::Sink previousSink_;
};

}  // namespace velmora
