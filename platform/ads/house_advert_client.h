// The advertising client of this build. There is no advert network: adverts are the
// game's own full-screen house adverts, "loaded" after a set delay on the engine clock
// (so tests decide when) and shown over the scene with a countdown that must run out
// before the reward is earned. Everything happens on the main thread.
#pragma once

#include <memory>

#include "platform/ads/advertising_client.h"
#include "platform/ads/house_advert_settings.h"

namespace engine {
class World;
}

namespace velmora::platform {

class HouseAdvertClient final : public AdvertisingClient {
 public:
  // The client and its adverts must not outlive `world`.
  explicit HouseAdvertClient(engine::World& world, HouseAdvertSettings settings = {});

  std::unique_ptr<RewardedAdvert> CreateRewardedAdvert(const std::string& adUnitId) override;

  HouseAdvertSettings& Settings() { return *settings_; }

 private:
  engine::World& world_;
  std::shared_ptr<HouseAdvertSettings> settings_;
};

}  // namespace velmora::platform
