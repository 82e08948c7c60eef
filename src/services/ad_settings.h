// Build settings of the rewarded adverts: which advert unit the shop asks for and which
// device must only ever be sent test adverts.
#pragma once

#include <string>

namespace velmora {

struct AdSettings {
  std::string shopRewardedAdUnitId = "velmora-house/shop-rewarded";
  std::string testDeviceId = "velmora-desktop-test-device";
};

}  // namespace velmora
