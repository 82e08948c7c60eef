// The placeholder screen (see placeholder_scene.h).
#include "app/velmora/placeholder_scene.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace velmora {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Text;
using engine::Vec2;

constexpr Color kBackground{0.08f, 0.11f, 0.24f};
constexpr Color kPanel{0.14f, 0.19f, 0.38f};
constexpr Color kButtonIdle{0.96f, 0.69f, 0.13f};
constexpr Color kButtonTapped{0.16f, 0.68f, 0.0f};
constexpr Color kDark{0.08f, 0.11f, 0.24f};

GameObject& Box(engine::World& world, GameObject* parent, const char* name, Vec2 position, Vec2 size, Color color) {
  GameObject& object = world.CreateObject(name, parent);
  object.Rect().anchoredPosition = position;
  object.Rect().sizeDelta = size;
  object.AddComponent<Image>(nullptr, color);
  return object;
}

// A text that fills its parent; texts never take presses, so a label does not hide
// its button from hit testing.
Text& Label(engine::World& world, GameObject& parent, const char* name, std::string value, float size) {
  GameObject& object = world.CreateObject(name, &parent);
  object.Rect().Stretch();
  Text& text = object.AddComponent<Text>(std::move(value), size);
  text.raycastTarget = false;
  return text;
}

// A short bounce so a tap is felt as well as seen.
engine::AnimationState Press() {
  return engine::AnimationState().Scale({{0.0f, 1.0f}, {0.08f, 0.92f, engine::Ease::Out}, {0.2f, 1.0f}});
}

void Build(engine::World& world) {
  GameObject& background = world.CreateObject("Background");
  background.Rect().Stretch();
  background.AddComponent<Image>(nullptr, kBackground);

  // y grows upwards from the canvas centre.
  GameObject& panel = Box(world, &background, "TitlePanel", {0, 380}, {600, 260}, kPanel);
  Text& title = Label(world, panel, "Title", "VELMORA", 96.0f);
  title.bold = true;
  title.align = engine::TextAlign::UpperCenter;
  Text& subtitle = Label(world, panel, "Subtitle", "A <color='#f5b021'>HISTORY</color> QUIZ", 44.0f);
  subtitle.align = engine::TextAlign::LowerCenter;

  GameObject& note = world.CreateObject("Note", &background);
  note.Rect().anchoredPosition = {0, 60};
  note.Rect().sizeDelta = {560, 200};
  Label(world, note, "Text", "THE CATEGORIES AND LEVELS ARE ON THEIR WAY. UNTIL THEN, THIS BUTTON IS ALL THERE IS.",
        34.0f)
      .color = Color{0.75f, 0.8f, 0.95f};

  GameObject& button = Box(world, &background, kPlaceholderButton, {0, -200}, {420, 130}, kButtonIdle);
  Text& label = Label(world, button, "Label", "START", 56.0f);
  label.bold = true;
  label.color = kDark;
  auto& animator = button.AddComponent<engine::Animator>();
  animator.AddState("press", Press());

  auto& press = button.AddComponent<engine::Button>();
  press.onClick.AddListener([&button, &label, &press, &animator] {
    if (auto* image = button.GetComponent<Image>()) image->color = kButtonTapped;
    label.color = Color::White();
    label.SetText("TAPPED " + std::to_string(press.Clicks()));
    animator.PlayFromStart("press");
  });
}

}  // namespace

void RegisterPlaceholderScene(engine::World& world) { world.RegisterScene(kPlaceholderScene, Build); }

}  // namespace velmora
