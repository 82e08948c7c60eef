// One house advert: New -> Loading -> Loaded (or Failed) -> Showing -> Done. Shown at
// most once. Destroying it cancels a pending load and takes down its view without
// raising anything.
#pragma once

#include <memory>
#include <string>

#include "engine/core/scheduler.h"
#include "platform/ads/advertising_client.h"
#include "platform/ads/house_advert_settings.h"

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace velmora::platform {

class HouseAdvertView;

class HouseRewardedAdvert final : public RewardedAdvert {
 public:
  enum class State { New, Loading, Loaded, Failed, Showing, Done };

  HouseRewardedAdvert(engine::World& world, std::string adUnitId, std::shared_ptr<const HouseAdvertSettings> settings);
  ~HouseRewardedAdvert() override;

  void Subscribe(RewardedAdvertHandlers handlers) override;
  void Load(const AdRequest& request) override;
  bool IsLoaded() const override { return state_ == State::Loaded; }
  void Show() override;

  State GetState() const { return state_; }
  const std::string& AdUnitId() const { return adUnitId_; }
  // The advert on screen while showing, else null.
  HouseAdvertView* View() const { return view_; }

 private:
  friend class HouseAdvertView;
  void FinishLoad();
  // Called by the view.
  void OnCountdownEnded();
  void OnViewClosed();

  engine::World& world_;
  std::string adUnitId_;
  std::shared_ptr<const HouseAdvertSettings> settings_;
  RewardedAdvertHandlers handlers_;
  State state_ = State::New;
  engine::TimerHandle loadTimer_;
  HouseAdvertView* view_ = nullptr;
};

}  // namespace velmora::platform
