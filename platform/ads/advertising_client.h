// What the game needs from an advertising service: rewarded adverts for an advert unit,
// each a one-shot object that is loaded with a request, asked whether it is loaded and
// shown once, raising six events along the way.
//
// Threads: a client may raise events on any thread; whoever subscribes hands them to
// the main thread (MainThreadDispatcher) before acting on them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace velmora::platform {

// What to load: the devices that must only ever get test adverts.
class AdRequest {
 public:
  class Builder {
   public:
    Builder& AddTestDevice(std::string deviceId) {
      testDevices_.push_back(std::move(deviceId));
      return *this;
    }
    AdRequest Build() const { return AdRequest(testDevices_); }

   private:
    std::vector<std::string> testDevices_;
  };

  const std::vector<std::string>& TestDevices() const { return testDevices_; }

 private:
  explicit AdRequest(std::vector<std::string> devices) : testDevices_(std::move(devices)) {}
  std::vector<std::string> testDevices_;
};

struct AdError {
  int code = 0;
  std::string message;
};

struct AdReward {
  std::string type;
  double amount = 0.0;
};

// One subscription per event; an empty function ignores that event.
struct RewardedAdvertHandlers {
  std::function<void()> loaded;
  std::function<void(const AdError&)> failedToLoad;
  std::function<void()> opening;
  std::function<void(const AdError&)> failedToShow;
  std::function<void(const AdReward&)> userEarnedReward;
  std::function<void()> closed;
};

class RewardedAdvert {
 public:
  virtual ~RewardedAdvert() = default;

  // Replaces every earlier subscription.
  virtual void Subscribe(RewardedAdvertHandlers handlers) = 0;
  // Starts loading; ends in `loaded` or `failedToLoad`.
  virtual void Load(const AdRequest& request) = 0;
  // Loaded and not shown yet.
  virtual bool IsLoaded() const = 0;
  // Shows a loaded advert (`opening`, maybe `userEarnedReward`, then `closed`);
  // otherwise raises `failedToShow`.
  virtual void Show() = 0;
};

class AdvertisingClient {
 public:
  virtual ~AdvertisingClient() = default;
  virtual std::unique_ptr<RewardedAdvert> CreateRewardedAdvert(const std::string& adUnitId) = 0;
};

}  // namespace velmora::platform
