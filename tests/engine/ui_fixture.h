// Small builders shared by the UI tests: boxes placed on the canvas by centre and size.
#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"

namespace engine::testing {

// An object whose rect is centred at `center` (canvas units from the parent's centre,
// y up) with `size`; it gets an image so that it can be hit and drawn.
inline GameObject& Box(World& world, std::string name, Vec2 center, Vec2 size, GameObject* parent = nullptr) {
  GameObject& o = world.CreateObject(std::move(name), parent);
  o.Rect().anchoredPosition = center;
  o.Rect().sizeDelta = size;
  o.AddComponent<Image>();
  return o;
}

// A full-screen image on top of everything created before it.
inline GameObject& Overlay(World& world, std::string name = "overlay") {
  GameObject& o = world.CreateObject(std::move(name));
  o.Rect().Stretch();
  o.AddComponent<Image>().color = Color::Clear();
  return o;
}

// The image a Box or Overlay made.
inline Image& ImageOf(GameObject& o) {
  Image* image = o.GetComponent<Image>();
  if (image == nullptr) throw std::logic_error(o.Name() + " has no image");
  return *image;
}

}  // namespace engine::testing
