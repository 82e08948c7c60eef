// Recording advertising client.
#include "platform/testing/fake_advertising_client.h"

#include <algorithm>

namespace velmora::platform {

FakeRewardedAdvert::FakeRewardedAdvert(FakeAdvertisingClient& client, std::string unitId)
    : adUnitId(std::move(unitId)), client_(client) {
  client_.live.push_back(this);
}

FakeRewardedAdvert::~FakeRewardedAdvert() { std::erase(client_.live, this); }

void FakeRewardedAdvert::Load(const AdRequest& request) { loads.push_back(request.TestDevices()); }

void FakeRewardedAdvert::Show() {
  ++shows;
  if (!IsLoaded()) {
    if (handlers_.failedToShow) handlers_.failedToShow(AdError{1, "not loaded"});
    return;
  }
  shown_ = true;
  if (handlers_.opening) handlers_.opening();
}

void FakeRewardedAdvert::FinishLoad() {
  loaded_ = true;
  if (handlers_.loaded) handlers_.loaded();
}

void FakeRewardedAdvert::FailLoad() {
  if (handlers_.failedToLoad) handlers_.failedToLoad(AdError{3, "no fill"});
}

void FakeRewardedAdvert::EarnReward(std::string type, double amount) {
  if (handlers_.userEarnedReward) handlers_.userEarnedReward(AdReward{std::move(type), amount});
}

void FakeRewardedAdvert::Close() {
  auto closed = handlers_.closed;  // a handler may destroy this advert
  if (closed) closed();
}

std::unique_ptr<RewardedAdvert> FakeAdvertisingClient::CreateRewardedAdvert(const std::string& adUnitId) {
  ++created;
  return std::make_unique<FakeRewardedAdvert>(*this, adUnitId);
}

}  // namespace velmora::platform
