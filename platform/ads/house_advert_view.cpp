// The full-screen house advert, built from engine widgets.
#include "platform/ads/house_advert_view.h"

#include <cmath>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/ads/house_rewarded_advert.h"

namespace velmora::platform {
namespace {

constexpr engine::Color kPanel{0.05f, 0.07f, 0.12f, 1.0f};  // opaque: nothing of the scene shows through
constexpr engine::Color kButton{14.0f / 255.0f, 77.0f / 255.0f, 169.0f / 255.0f, 1.0f};

engine::Text& AddText(engine::GameObject& parent, std::string name, std::string value, float size) {
  engine::GameObject& object = parent.AddChild(std::move(name));
  auto& text = object.AddComponent<engine::Text>(std::move(value), size);
  text.raycastTarget = false;  // the panel behind takes the touch
  return text;
}

engine::Button& AddButton(engine::GameObject& parent, std::string name, std::string label, engine::Vec2 anchor,
                          engine::Vec2 position, engine::Vec2 size) {
  engine::GameObject& object = parent.AddChild(std::move(name));
  object.Rect().SetAnchors(anchor);
  object.Rect().anchoredPosition = position;
  object.Rect().sizeDelta = size;
  object.AddComponent<engine::Image>().color = kButton;
  auto& button = object.AddComponent<engine::Button>();
  engine::Text& text = AddText(object, "Label", std::move(label), 30.0f);
  text.Object().Rect().Stretch();
  text.bold = true;
  return button;
}

}  // namespace

HouseAdvertView& HouseAdvertView::Create(engine::World& world, HouseRewardedAdvert& advert, std::string message,
                                         double countdownSeconds) {
  engine::GameObject& root = world.CreateObject(kObjectName);
  root.SetAsLastSibling();
  root.Rect().Stretch();
  root.AddComponent<engine::Image>().color = kPanel;  // full screen and a raycast target: swallows touches

  engine::Text& title = AddText(root, "Title", "A WORD FROM VELMORA", 30.0f);
  title.Object().Rect().anchorMin = {0.0f, 1.0f};
  title.Object().Rect().anchorMax = {1.0f, 1.0f};
  title.Object().Rect().sizeDelta = {-80.0f, 80.0f};
  title.Object().Rect().anchoredPosition = {0.0f, -160.0f};

  engine::Text& body = AddText(root, "Message", std::move(message), 44.0f);
  body.Object().Rect().anchorMin = {0.0f, 0.5f};
  body.Object().Rect().anchorMax = {1.0f, 0.5f};
  body.Object().Rect().sizeDelta = {-120.0f, 600.0f};

  engine::Text& countdown = AddText(root, "Countdown", "", 32.0f);
  countdown.Object().Rect().anchorMin = {0.0f, 0.0f};
  countdown.Object().Rect().anchorMax = {1.0f, 0.0f};
  countdown.Object().Rect().sizeDelta = {-80.0f, 60.0f};
  countdown.Object().Rect().anchoredPosition = {0.0f, 300.0f};

  engine::Button& skip = AddButton(root, "SkipButton", "SKIP", {1.0f, 1.0f}, {-110.0f, -70.0f}, {160.0f, 70.0f});
  engine::Button& close = AddButton(root, "CloseButton", "CLOSE", {0.5f, 0.0f}, {0.0f, 170.0f}, {260.0f, 90.0f});
  close.Object().SetActive(false);

  auto& view = root.AddComponent<HouseAdvertView>();
  view.MessageText = &body;
  view.CountdownText = &countdown;
  view.SkipButton = &skip;
  view.CloseButton = &close;
  view.advert_ = &advert;
  view.shownAt_ = world.Time();
  view.countdownSeconds_ = countdownSeconds;
  skip.onClick.AddListener([&view] { view.Close(); });
  close.onClick.AddListener([&view] { view.Close(); });
  view.Invoke([&view] { view.EndCountdown(); }, static_cast<float>(countdownSeconds));
  view.RefreshCountdown();
  return view;
}

HouseAdvertView::~HouseAdvertView() {
  // Freed without OnDestroy (the world itself going away): the advert must not keep a
  // pointer to us.
  if (advert_ != nullptr) advert_->view_ = nullptr;
}

int HouseAdvertView::SecondsLeft() const {
  if (countdownEnded_) return 0;
  const double left = countdownSeconds_ - (GetWorld().Time() - shownAt_);
  return std::max(1, static_cast<int>(std::ceil(left - 1e-6)));
}

void HouseAdvertView::Update(float seconds) {
  (void)seconds;
  RefreshCountdown();
}

void HouseAdvertView::RefreshCountdown() {
  if (CountdownText == nullptr) return;
  CountdownText->SetText(countdownEnded_ ? "REWARD EARNED" : "REWARD IN " + std::to_string(SecondsLeft()));
}

void HouseAdvertView::EndCountdown() {
  if (closed_ || countdownEnded_) return;
  countdownEnded_ = true;
  SkipButton->Object().SetActive(false);
  CloseButton->Object().SetActive(true);
  RefreshCountdown();
  if (advert_ != nullptr) advert_->OnCountdownEnded();
}

void HouseAdvertView::Close() {
  if (closed_) return;
  closed_ = true;
  CancelInvokes();
  Object().Destroy();
  if (HouseRewardedAdvert* advert = std::exchange(advert_, nullptr)) advert->OnViewClosed();
}

void HouseAdvertView::OnDestroy() {
  // Taken down by something else (a scene load): the player did not finish watching.
  if (closed_) return;
  closed_ = true;
  if (HouseRewardedAdvert* advert = std::exchange(advert_, nullptr)) advert->OnViewClosed();
}

}  // namespace velmora::platform
