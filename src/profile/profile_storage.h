// Where the profile lives between runs. The game uses the userData.dat file in the
// private data folder; tests use memory.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "src/profile/user_data.h"

namespace velmora {

class ProfileStorage {
 public:
  virtual ~ProfileStorage() = default;
  // The stored profile; nullopt when there is none (or it could not be read and was
  // moved aside, which the storage reports itself).
  virtual std::optional<UserData> Load() = 0;
  // Writes the whole profile. False when it could not be written; what was stored
  // before stays intact.
  virtual bool Save(const UserData& data) = 0;
};

// userData.dat in a folder.
class FileProfileStorage final : public ProfileStorage {
 public:
  static constexpr const char* kFileName = "userData.dat";
  explicit FileProfileStorage(std::filesystem::path folder) : path_(std::move(folder) / kFileName) {}
  const std::filesystem::path& Path() const { return path_; }
  std::optional<UserData> Load() override;
  bool Save(const UserData& data) override;
  // True after a load found a file it could neither read nor move aside: saves are
  // refused so that the file survives for a support look.
  bool ReadOnly() const { return readOnly_; }

 private:
  std::filesystem::path path_;
  bool readOnly_ = false;
};

// Memory only; counts saves and keeps the last one, for tests and tools.
class MemoryProfileStorage final : public ProfileStorage {
 public:
  std::optional<UserData> Load() override { return stored; }
  bool Save(const UserData& data) override {
    stored = data;
    ++saves;
    return true;
  }
  std::optional<UserData> stored;
  int saves = 0;
};

}  // namespace velmora
