// An advertising client for tests: records every advert made, loaded and shown, and lets
// the test raise each advert's events (from any thread) when it chooses.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ads/advertising_client.h"

namespace velmora::platform {

class FakeAdvertisingClient;

class FakeRewardedAdvert final : public RewardedAdvert {
 public:
  FakeRewardedAdvert(FakeAdvertisingClient& client, std::string adUnitId);
  ~FakeRewardedAdvert() override;

  void Subscribe(RewardedAdvertHandlers handlers) override { handlers_ = std::move(handlers); }
  void Load(const AdRequest& request) override;
  bool IsLoaded() const override { return loaded_ && !shown_; }
  // Records the showing and raises `opening`; unloaded or shown before: `failedToShow`.
  void Show() override;

  // The service's side.
  void FinishLoad();
  void FailLoad();
  void EarnReward(std::string type = "coins", double amount = 10.0);
  void Close();

  const std::string adUnitId;
  std::vector<std::vector<std::string>> loads;  // the test devices of each request
  int shows = 0;

 private:
  FakeAdvertisingClient& client_;
  RewardedAdvertHandlers handlers_;
  bool loaded_ = false;
  bool shown_ = false;
};

class FakeAdvertisingClient final : public AdvertisingClient {
 public:
  std::unique_ptr<RewardedAdvert> CreateRewardedAdvert(const std::string& adUnitId) override;

  // The advert made last, while it lives; else null.
  FakeRewardedAdvert* Latest() const { return live.empty() ? nullptr : live.back(); }

  int created = 0;
  std::vector<FakeRewardedAdvert*> live;  // adverts not yet destroyed, oldest first
};

}  // namespace velmora::platform
