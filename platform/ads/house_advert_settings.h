// How the local house-advert service behaves. Shared by the client and its adverts, so
// a change (say, making loads fail) applies to every later load.
#pragma once

#include <string>
#include <vector>

namespace velmora::platform {

struct HouseAdvertSettings {
  double loadSeconds = 1.5;       // engine-clock seconds from Load to loaded / failed
  bool failLoads = false;         // every load ends in failedToLoad
  double countdownSeconds = 5.0;  // the advert must stay up this long to earn its reward
  // What an advert shows; one is drawn per showing. Empty: a plain house message.
  std::vector<std::string> messages;
  std::string rewardType = "reward";
  double rewardAmount = 1.0;
};

}  // namespace velmora::platform
