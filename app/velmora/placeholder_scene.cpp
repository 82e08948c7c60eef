// The placeholder screen (see placeholder_scene.h).
#include "app/velmora/placeholder_scene.h"

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/pointer_handlers.h"
#include "engine/ui/image.h"

namespace velmora {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Vec2;

constexpr Color kBackground{0.08f, 0.11f, 0.24f};
constexpr Color kPanel{0.14f, 0.19f, 0.38f};
constexpr Color kButtonIdle{0.96f, 0.69f, 0.13f};
constexpr Color kButtonTapped{0.16f, 0.68f, 0.0f};

// Turns the button green on each tap and counts the taps, so a tap is visible on a
// screenshot.
class TapReaction : public engine::Behaviour, public engine::PointerClickHandler {
 public:
  void OnPointerClick(const engine::PointerEvent&) override {
    ++taps;
    if (auto* image = Object().GetComponent<Image>()) image->color = kButtonTapped;
  }
  int taps = 0;
};

GameObject& Box(engine::World& world, GameObject* parent, const char* name, Vec2 position, Vec2 size, Color color) {
  GameObject& object = world.CreateObject(name, parent);
  object.Rect().anchoredPosition = position;
  object.Rect().sizeDelta = size;
  object.AddComponent<Image>(nullptr, color);
  return object;
}

void Build(engine::World& world) {
  GameObject& background = world.CreateObject("Background");
  background.Rect().Stretch();
  background.AddComponent<Image>(nullptr, kBackground);

  // y grows upwards from the canvas centre.
  Box(world, &background, "TitlePanel", {0, 380}, {600, 220}, kPanel);
  GameObject& button = Box(world, &background, kPlaceholderButton, {0, -200}, {420, 130}, kButtonIdle);
  button.AddComponent<TapReaction>();
}

}  // namespace

void RegisterPlaceholderScene(engine::World& world) { world.RegisterScene(kPlaceholderScene, Build); }

}  // namespace velmora
