// The profile on disk through the game's own start-up: written on a first start, read
// back on the next, and an unreadable file moved aside instead of saved over.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "src/content/content_library.h"
#include "src/profile/player_profile.h"
#include "src/profile/profile_storage.h"
#include "src/profile/user_data_file.h"
#include "tests/content/content_fixture.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

class FileProfileStorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.Resource("categories", R"({"categories":[{"id":"general","categories":[{"id":"general.level1"}]},
                                                     {"id":"learn","infoCardsCategory":true}]})");
    content.SetAssets(&folder.Store());
    data = folder.Root() / "data";
    fs::create_directories(data);
  }

  // One run of the game's start-up against the folder; returns the profile it ended with.
  std::unique_ptr<PlayerProfile> Start(FileProfileStorage& storage) {
    auto profile = std::make_unique<PlayerProfile>(content);
    profile->SetStorage(&storage);
    RunStartUp(content, *profile);
    return profile;
  }

  ContentFolder folder;
  ContentLibrary content;
  fs::path data;
};

TEST_F(FileProfileStorageTest, AFirstStartWritesTheFileAndTheNextStartReadsItBack) {
  FileProfileStorage storage(data);
  auto first = Start(storage);
  ASSERT_TRUE(fs::exists(data / "userData.dat"));
  first->credits = 77;
  first->ForceUnlockCategory("general.level2");
  first->categoryPoints.InsertOrAssign("general.level1", 9);
  first->SaveUserData();

  FileProfileStorage again(data);
  auto second = Start(again);
  EXPECT_EQ(second->credits, 77);
  EXPECT_FALSE(second->firstOpen);
  EXPECT_EQ(second->categoriesUnlocked, (std::vector<std::string>{"general.level1", "general.level2"}));
  EXPECT_EQ(second->GetCategoryPoints("general.level1"), 9);
  // Stored order survives: the top categories came first, the level later.
  std::vector<std::string> keys;
  for (const auto& [key, points] : second->categoryPoints) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"general", "learn", "general.level1"}));
}

// A profile that .NET wrote after many changes keeps its collection counters: a start
// that changes nothing writes the very same bytes back.
TEST_F(FileProfileStorageTest, AnUnchangedProfileIsWrittenBackByteForByte) {
  UserData stored;
  stored.categoryPoints.emplace();
  stored.categoryPoints->InsertOrAssign("general", 3);
  stored.categoryPoints->InsertOrAssign("learn", 0);
  stored.categoryRewards.emplace();
  stored.categoriesUnlocked = ProfileList{"general.level1"};
  stored.categoryQuestionsAsked.emplace();
  stored.credits = 140;
  stored.diamonds = 0;
  stored.showRatePopupCounter = 1;
  stored.supported = false;
  stored.firstOpen = false;
  stored.layout.categoryPoints = CollectionLayout{9, 7, 2};  // entries changed after insertion
  stored.layout.categoriesUnlocked = CollectionLayout{3, 4, 1};
  const std::vector<std::uint8_t> bytes = Serialize(stored);
  std::ofstream(data / "userData.dat", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

  FileProfileStorage storage(data);
  Start(storage);
  std::vector<char> after(fs::file_size(data / "userData.dat"));
  std::ifstream(data / "userData.dat", std::ios::binary).read(after.data(), static_cast<std::streamsize>(after.size()));
  EXPECT_EQ(std::vector<std::uint8_t>(after.begin(), after.end()), bytes);
}

TEST_F(FileProfileStorageTest, AnUnreadableFileIsMovedAsideAndTheGameStartsFresh) {
  const std::string garbage = "this is not a profile";
  std::ofstream(data / "userData.dat") << garbage;
  FileProfileStorage storage(data);
  auto profile = Start(storage);
  EXPECT_EQ(profile->credits, 120);

  fs::path aside;
  for (const auto& entry : fs::directory_iterator(data)) {
    if (entry.path().filename().string().starts_with("userData.dat.unreadable-")) aside = entry.path();
  }
  ASSERT_FALSE(aside.empty()) << "the unreadable file was not kept";
  std::string kept(fs::file_size(aside), '\0');
  std::ifstream(aside, std::ios::binary).read(kept.data(), static_cast<std::streamsize>(kept.size()));
  EXPECT_EQ(kept, garbage);
  bool named = false;
  for (const std::string& message : folder.messages) {
    named = named || (message.find(aside.string()) != std::string::npos &&
                      message.find((data / "userData.dat").string()) != std::string::npos);
  }
  EXPECT_TRUE(named) << "the warning names both files";
  // The fresh profile was saved as a readable file.
  FileProfileStorage again(data);
  EXPECT_TRUE(again.Load().has_value());
}

}  // namespace
}  // namespace velmora
