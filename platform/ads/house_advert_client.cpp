// The local house-advert service.
#include "platform/ads/house_advert_client.h"

#include "platform/ads/house_rewarded_advert.h"

namespace velmora::platform {

HouseAdvertClient::HouseAdvertClient(engine::World& world, HouseAdvertSettings settings)
    : world_(world), settings_(std::make_shared<HouseAdvertSettings>(std::move(settings))) {}

std::unique_ptr<RewardedAdvert> HouseAdvertClient::CreateRewardedAdvert(const std::string& adUnitId) {
  return std::make_unique<HouseRewardedAdvert>(world_, adUnitId, settings_);
}

}  // namespace velmora::platform
