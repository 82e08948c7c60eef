// The shop's rewarded advert through AdManager: loading at start-up, the "not
// available" popup, exactly one reward for the request whose advert was shown, the
// reload after a close, no retry after a failed load, and events from other threads
// handled on the main thread.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/testing/test_world.h"
#include "platform/testing/fake_advertising_client.h"
#include "src/popup/popup_interface_controller.h"
#include "src/services/ad_manager.h"
#include "tests/popup/popup_fixture.h"

namespace velmora {
namespace {

class AdManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetVerbose(true);  // the two advert log lines are informational
    test.world.RegisterScene("MenuScene", [this](engine::World& world) {
      auto fake = std::make_unique<platform::FakeAdvertisingClient>();
      if (client == nullptr) client = fake.get();
      AdSettings settings;
      settings.shopRewardedAdUnitId = "unit-shop";
      settings.testDeviceId = "device-7";
      world.CreateObject("AdManager").AddComponent<AdManager>(std::move(fake), settings);
      rig = std::make_unique<testing::PopupRig>(world);
    });
    test.LoadScene("MenuScene");
    test.Step();  // first frame: the first load starts
    ads = AdManager::Instance();
    ASSERT_NE(ads, nullptr);
    startCreated = client->created;
  }
  void TearDown() override { engine::Log::SetVerbose(false); }

  platform::FakeRewardedAdvert& Current() {
    platform::FakeRewardedAdvert* advert = client->Latest();
    if (advert == nullptr) throw std::logic_error("no advert");
    return *advert;
  }

  // A reward function that counts its calls.
  RewardedActionDelegate Counter(int& calls) {
    return [&calls](const std::string&, double) { ++calls; };
  }

  bool NotAvailableShown() const {
    return rig->popup->IsOpen() && rig->popup->GetPopupWindowContent() != nullptr &&
           rig->popup->GetPopupWindowContent()->Name() == "AdNotAvailable";
  }

  engine::TestWorld test;
  platform::FakeAdvertisingClient* client = nullptr;
  std::unique_ptr<testing::PopupRig> rig;
  AdManager* ads = nullptr;
  int startCreated = 0;  // adverts made by the start-up
};

TEST_F(AdManagerTest, FirstFrameLoadsAnAdvertForTheShopUnitNamingTheTestDevice) {
  EXPECT_EQ(ads->shopRewardedAdUnitId, "unit-shop");
  EXPECT_EQ(ads->GetShopRewardedLoadState(), RewardedLoadState::LOADING);
  EXPECT_EQ(Current().adUnitId, "unit-shop");
  EXPECT_EQ(Current().loads, (std::vector<std::vector<std::string>>{{"device-7"}}));
  Current().FinishLoad();
  EXPECT_EQ(ads->GetShopRewardedLoadState(), RewardedLoadState::LOADED);
}

TEST_F(AdManagerTest, AskingWhileStillLoadingShowsTheNotAvailablePopupOnly) {
  int calls = 0;
  ads->ShowShopRewardedAd(Counter(calls));
  EXPECT_TRUE(NotAvailableShown());
  EXPECT_EQ(rig->actionLabel->Value(), "CLOSE");
  EXPECT_EQ(Current().shows, 0);
  EXPECT_FALSE(static_cast<bool>(ads->rewardedActionDelegate));

  test.Advance(0.5);  // the window has grown in
  test.Tap(rig->actionButton->Object());
  test.Advance(1.0);
  EXPECT_FALSE(rig->popup->IsOpen());

  // Loaded later, the advert still owes that request nothing.
  Current().FinishLoad();
  Current().EarnReward();
  EXPECT_EQ(calls, 0);
}

TEST_F(AdManagerTest, WatchingToTheEndPaysOnceAndTheNextLoadStartsAtOnce) {
  platform::FakeRewardedAdvert& shown = Current();
  shown.FinishLoad();
  int calls = 0;
  double amount = 0.0;
  std::string type;
  ads->ShowShopRewardedAd([&](const std::string& t, double a) {
    ++calls;
    type = t;
    amount = a;
  });
  EXPECT_EQ(shown.shows, 1);
  EXPECT_TRUE(test.log.Contains("HandleShopRewardedAdOpening event received"));

  shown.EarnReward("coins", 10.0);
  shown.EarnReward("coins", 10.0);  // a service that reports twice still pays once
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(type, "coins");
  EXPECT_EQ(amount, 10.0);

  shown.Close();
  EXPECT_EQ(ads->GetShopRewardedLoadState(), RewardedLoadState::LOADING);
  EXPECT_EQ(client->created, startCreated + 1);  // a fresh advert: a shown one is never shown again
  EXPECT_EQ(Current().loads.size(), 1u);
  EXPECT_NE(&Current(), &shown);
  test.Step();
  EXPECT_EQ(client->live.size(), 1u);  // the shown one is gone once its close is over
  EXPECT_EQ(calls, 1);
}

TEST_F(AdManagerTest, ClosingEarlyPaysNothingAndTheNextRewardGoesToTheNextRequest) {
  Current().FinishLoad();
  int first = 0;
  ads->ShowShopRewardedAd(Counter(first));
  Current().Close();
  test.Step();

  Current().FinishLoad();
  int second = 0;
  ads->ShowShopRewardedAd(Counter(second));
  Current().EarnReward();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(AdManagerTest, AFailedLoadIsSilentAndNotRetriedByItself) {
  Current().FailLoad();
  EXPECT_EQ(ads->GetShopRewardedLoadState(), RewardedLoadState::NOT_LOADED);
  test.Advance(30.0);
  EXPECT_EQ(client->created, startCreated);
  EXPECT_FALSE(rig->popup->IsOpen());
  int calls = 0;
  ads->ShowShopRewardedAd(Counter(calls));
  EXPECT_TRUE(NotAvailableShown());
}

TEST_F(AdManagerTest, AFailedShowIsLoggedAndKeepsTheState) {
  Current().FinishLoad();
  int calls = 0;
  ads->ShowShopRewardedAd(Counter(calls));
  ads->HandleShopRewardedAdFailedToShow(platform::AdError{1, "gone"});
  EXPECT_TRUE(test.log.Contains("HandleShopRewardedAdFailedToShow event received"));
  EXPECT_EQ(ads->GetShopRewardedLoadState(), RewardedLoadState::LOADED);
}

TEST_F(AdManagerTest, EventsFromAnotherThreadWaitForTheMainThread) {
  platform::FakeRewardedAdvert& advert = Current();
  std::thread service([&] { advert.FinishLoad(); });
  service.join();
  EXPECT_EQ(ads->GetShopRewardedLoadState(), RewardedLoadState::LOADING);
  test.Step();
  EXPECT_EQ(ads->GetShopRewardedLoadState(), RewardedLoadState::LOADED);
}

TEST_F(AdManagerTest, EventsOfAReplacedAdvertAreIgnored) {
  platform::FakeRewardedAdvert& old = Current();
  ads->LoadShopRewardedAd();
  old.FinishLoad();
  EXPECT_EQ(ads->GetShopRewardedLoadState(), RewardedLoadState::LOADING);
}

TEST_F(AdManagerTest, ASecondManagerGivesWay) {
  test.LoadScene("MenuScene");
  test.Step();
  EXPECT_EQ(AdManager::Instance(), ads);
  EXPECT_EQ(client->created, startCreated);
  int managers = 0;
  for (const auto& child : test.world.Root().Children())
    if (!child->IsDestroyed() && child->GetComponent<AdManager>()) ++managers;
  EXPECT_EQ(managers, 1);
}

}  // namespace
}  // namespace velmora
