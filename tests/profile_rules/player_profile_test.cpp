// The profile's start-up, its progress rules and the hand-over properties.
#include <gtest/gtest.h>

#include "src/content/content_library.h"
#include "src/profile/player_profile.h"
#include "tests/content/content_fixture.h"

namespace velmora {
namespace {

// general (fixed) with two levels; mixed -> mixed.a (plain, 0) and mixed.m (multi-mode,
// needs 100) -> modes m1 (0), m2 (100), m3 (150).
const char* kTree = R"({"categories":[
  {"id":"general","fixedPointsCategory":true,"categories":[
    {"id":"general.level1","categoryPointsNeeded":1},{"id":"general.level2","categoryPointsNeeded":2}]},
  {"id":"mixed","mixedPointsCategory":true,"categories":[
    {"id":"mixed.a","categoryPointsNeeded":0,"mixedPointsForAnswer":10},
    {"id":"mixed.m","multiModeCategory":true,"categoryPointsNeeded":100,"categories":[
      {"id":"mixed.m.m1","modeCategory":true,"categoryPointsNeeded":0,"mixedPointsForAnswer":20},
      {"id":"mixed.m.m2","modeCategory":true,"categoryPointsNeeded":100,"mixedPointsForAnswer":25},
      {"id":"mixed.m.m3","modeCategory":true,"categoryPointsNeeded":150,"mixedPointsForAnswer":30}]}]},
  {"id":"learn","infoCardsCategory":true}]})";

class ProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.Resource("categories", kTree);
    content.SetAssets(&folder.Store());
    profile.SetStorage(&storage);
  }
  const Category& Cat(const char* id) { return *content.GetCategory(id); }

  ContentFolder folder;
  ContentLibrary content;
  MemoryProfileStorage storage;
  PlayerProfile profile{content};
};

TEST_F(ProfileTest, FirstStartWritesDefaults) {
  RunStartUp(content, profile);
  EXPECT_EQ(profile.credits, 120);
  EXPECT_EQ(profile.diamonds, 0);
  EXPECT_EQ(profile.categoriesUnlocked, std::vector<std::string>{"general.level1"});
  std::vector<std::string> keys;
  for (const auto& [id, points] : profile.categoryPoints) keys.push_back(id + "=" + std::to_string(points));
  EXPECT_EQ(keys, (std::vector<std::string>{"general=0", "mixed=0", "learn=0"}));
  ASSERT_TRUE(storage.stored);
  EXPECT_EQ(storage.stored->firstOpen, false);
  EXPECT_EQ(storage.stored->credits, 120);
  EXPECT_EQ(profile.getProperty("game_state").AsText(), "menu");
  EXPECT_TRUE(profile.getProperty("game_categories").IsNothing());
}

TEST_F(ProfileTest, OldProfileConvertsDiamondsOnce) {
  UserData old;
  old.credits = 50;
  old.diamonds = 4;
  old.categoriesUnlocked = ProfileList{std::string("general.level2")};
  storage.stored = old;  // no firstOpen member: an earlier version wrote it
  RunStartUp(content, profile);
  EXPECT_EQ(profile.credits, 170);
  EXPECT_EQ(profile.diamonds, 4);
  EXPECT_EQ(profile.categoriesUnlocked, (std::vector<std::string>{"general.level2", "general.level1"}));

  PlayerProfile next{content};
  next.SetStorage(&storage);
  RunStartUp(content, next);
  EXPECT_EQ(next.credits, 170);
}

TEST_F(ProfileTest, NullMembersKeepDefaults) {
  UserData partial;
  partial.firstOpen = false;
  partial.categoryRewards = OrderedMap<std::string, std::optional<ProfileList>>{{"general.level1", std::nullopt}};
  partial.categoriesUnlocked = ProfileList{std::nullopt, std::string("general.level1")};
  storage.stored = partial;
  RunStartUp(content, profile);
  EXPECT_EQ(profile.credits, 120);
  EXPECT_EQ(profile.showRatePopupCounter, 1);
  EXPECT_TRUE(profile.GetCategoryRewards("general.level1").empty());
  EXPECT_EQ(profile.categoriesUnlocked, std::vector<std::string>{"general.level1"});
}

TEST_F(ProfileTest, PointsRules) {
  RunStartUp(content, profile);
  int saves = storage.saves;
  profile.SetCategoryPoints("general.level1", 9);
  profile.SetCategoryPoints("general.level1", 7);
  EXPECT_EQ(profile.GetCategoryPoints("general.level1"), 9);
  EXPECT_EQ(storage.saves, saves + 1);
  profile.SetCategoryPoints("general.level1", 10);
  EXPECT_EQ(profile.GetCategoryPoints("general.level1"), 10);

  profile.AddPointsToCategory(Cat("mixed.m.m1"), 20, true);
  EXPECT_EQ(profile.GetCategoryPoints("mixed.m.m1"), 20);
  EXPECT_EQ(profile.GetCategoryPoints("mixed.m"), 20);
  EXPECT_EQ(profile.GetCategoryPoints("mixed"), 20);
  EXPECT_EQ(profile.GetProgressOverall(), 70);

  Question q;
  q.category = "mixed.m.m2";
  EXPECT_EQ(profile.PointsForAnswer(q), 25);
  q.category = "general.level1";
  EXPECT_EQ(profile.PointsForAnswer(q), 0);
}

TEST_F(ProfileTest, UnlockRules) {
  RunStartUp(content, profile);
  profile.AddPointsToCategory(Cat("mixed.m"), 90, false);
  std::vector<const Category*> unlocked = profile.GetCategoriesUnlockedByPointsAddition(Cat("mixed.m"), 70);
  ASSERT_EQ(unlocked.size(), 1u);
  EXPECT_EQ(unlocked[0]->id, "mixed.m.m2");
  EXPECT_EQ(profile.GetPointsNeededToUnlockNewContent(Cat("mixed.m")), 10);

  // Reaching the next mode through the parent's points also reports the parent's own
  // newly reached child; force-unlocked children are skipped.
  profile.ForceUnlockCategory("mixed.m.m2");
  unlocked = profile.GetCategoriesUnlockedByPointsAddition(Cat("mixed.m"), 100);
  ASSERT_EQ(unlocked.size(), 2u);
  EXPECT_EQ(unlocked[0]->id, "mixed.m.m3");
  EXPECT_EQ(unlocked[1]->id, "mixed.m");
  EXPECT_EQ(profile.GetCategoryPoints("mixed.m"), 90);  // nothing changed

  EXPECT_TRUE(profile.IsCategoryUnlocked("mixed.m.m1"));
  EXPECT_FALSE(profile.IsCategoryUnlocked("mixed.m.m3"));
  EXPECT_FALSE(profile.IsCategoryUnlocked("mixed.m"));
  EXPECT_TRUE(profile.IsCategoryUnlocked("general.level1"));
  profile.AddPointsToCategory(Cat("general"), 1000, false);
  EXPECT_FALSE(profile.IsCategoryUnlocked("general.level2"));  // fixed levels open only by force

  profile.AddPointsToCategory(Cat("mixed.m"), 1000, true);
  EXPECT_EQ(profile.GetPointsNeededToUnlockNewContent(Cat("mixed.m")), PlayerProfile::kNothingLeftToUnlock);
}

TEST_F(ProfileTest, HandOverProperties) {
  EXPECT_TRUE(profile.getProperty("game_mode").IsNothing());  // before the table exists
  profile.setProperty("game_category", Value(&Cat("mixed.a")));
  EXPECT_EQ(profile.getProperty("game_category").AsCategory(), &Cat("mixed.a"));
  profile.setProperty("game_category", Value());
  EXPECT_TRUE(profile.getProperty("game_category").IsNothing());
}

TEST_F(ProfileTest, ABalanceNeverWrapsAround) {
  UserData hostile;
  hostile.credits = 2147483000;
  hostile.diamonds = 1000000;
  storage.stored = hostile;
  RunStartUp(content, profile);
  EXPECT_EQ(profile.credits, 2147483647);
}

}  // namespace
}  // namespace velmora
