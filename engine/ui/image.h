// A picture (or a solid rectangle of its colour when it has none) filling its rect,
// optionally nine-sliced. A texture that has been destroyed draws nothing: unloading a
// picture blanks it wherever it is shown.
#pragma once

#include <array>

#include "engine/assets/texture.h"
#include "engine/ui/graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  Image() = default;
  explicit Image(TextureRef picture, Color tint = Color::White()) : texture(std::move(picture)) { color = tint; }

  TextureRef texture;                      // null: a solid rectangle of `color`
  Rect uv{0.0f, 0.0f, 1.0f, 1.0f};         // part of the texture, 0..1
  std::array<float, 4> slice{0, 0, 0, 0};  // nine-slice borders, texture pixels (l, t, r, b)

  // A texture that can be drawn: set, and neither destroyed nor empty.
  bool HasPicture() const { return texture != nullptr && !texture->Empty(); }
  // Gives the rect the picture's own pixel size (the uv part of it); nothing without a
  // picture.
  void SetNativeSize();

  void Emit(DrawList& out, const ComputedRect& rect, float opacity, const std::optional<Rect>& clip) override;
};

}  // namespace engine
