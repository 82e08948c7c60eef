// The menu's drawn pictures (see menu_pictures.h), anti-aliased by sampling each pixel
// on a 4 x 4 grid.
#include "scenes/menu/menu_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace velmora::menu_scene {
namespace {

constexpr int kSide = 96;  // texture pixels
constexpr int kSamples = 4;

// `rgb`: the picture's own colour, for pictures whose tint the game sets to white.
engine::TextureRef Draw(const std::string& name, const std::function<bool(float, float)>& inside,
                        std::array<std::uint8_t, 3> rgb = {255, 255, 255}) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kSide * kSide * 4), 255);
  for (std::size_t i = 0; i < rgba.size(); i += 4) {
    rgba[i] = rgb[0];
    rgba[i + 1] = rgb[1];
    rgba[i + 2] = rgb[2];
  }
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      int hits = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          // -1..1 across the square, y up.
          const float px = (static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples) / kSide * 2.0f - 1.0f;
          const float py = 1.0f - (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples) / kSide * 2.0f;
          if (inside(px, py)) ++hits;
        }
      rgba[static_cast<std::size_t>((y * kSide + x) * 4 + 3)] =
          static_cast<std::uint8_t>(hits * 255 / (kSamples * kSamples));
    }
  }
  auto texture = engine::Texture::Create(kSide, kSide);
  texture->SetPixels(kSide, kSide, std::move(rgba));
  texture->SetName(name);
  return texture;
}

// The star's ten corners, outer radius `outer`, pointing up.
std::array<engine::Vec2, 10> StarCorners(float outer) {
  std::array<engine::Vec2, 10> corners{};
  const float inner = outer * 0.45f;
  for (int i = 0; i < 10; ++i) {
    const float angle = std::numbers::pi_v<float> / 2.0f + static_cast<float>(i) * std::numbers::pi_v<float> / 5.0f;
    const float r = i % 2 == 0 ? outer : inner;
    corners[static_cast<std::size_t>(i)] = {r * std::cos(angle), r * std::sin(angle) - 0.05f};
  }
  return corners;
}

bool InsidePolygon(const std::array<engine::Vec2, 10>& p, float x, float y) {
  bool in = false;
  for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
    if ((p[i].y > y) != (p[j].y > y) && x < (p[j].x - p[i].x) * (y - p[i].y) / (p[j].y - p[i].y) + p[i].x) in = !in;
  return in;
}

float SegmentDistance(float x, float y, engine::Vec2 a, engine::Vec2 b) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float t = std::clamp(((x - a.x) * dx + (y - a.y) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
  return std::hypot(x - (a.x + t * dx), y - (a.y + t * dy));
}

}  // namespace

engine::TextureRef StarTexture(bool filled) {
  static engine::TextureRef full, empty;
  engine::TextureRef& slot = filled ? full : empty;
  if (slot && !slot->Empty()) return slot;
  const auto outer = StarCorners(0.98f);
  const auto hole = StarCorners(0.70f);
  // Gold when won, a pale outline when not: the level buttons tint their stars white.
  const std::array<std::uint8_t, 3> gold{246, 196, 64}, pale{160, 174, 204};
  slot = Draw(
      filled ? "star-full" : "star-empty",
      [=](float x, float y) { return InsidePolygon(outer, x, y) && (filled || !InsidePolygon(hole, x, y)); },
      filled ? gold : pale);
  return slot;
}

engine::TextureRef TickTexture() {
  static engine::TextureRef tick;
  if (tick && !tick->Empty()) return tick;
  const engine::Vec2 a{-0.62f, 0.02f}, b{-0.18f, -0.45f}, c{0.66f, 0.52f};
  tick = Draw("tick", [=](float x, float y) {
    return SegmentDistance(x, y, a, b) < 0.15f || SegmentDistance(x, y, b, c) < 0.15f;
  });
  return tick;
}

engine::TextureRef SpeakerTexture(bool on) {
  static engine::TextureRef speakerOn, speakerOff;
  engine::TextureRef& slot = on ? speakerOn : speakerOff;
  if (slot && !slot->Empty()) return slot;
  auto speaker = [](float x, float y) {
    const bool box = x > -0.75f && x < -0.35f && std::abs(y) < 0.25f;
    // The cone widens from the box to the right.
    const bool cone = x >= -0.35f && x < 0.05f && std::abs(y) < 0.25f + (x + 0.35f) * 1.2f;
    return box || cone;
  };
  auto wave = [](float x, float y, float r) {
    const float d = std::hypot(x - 0.05f, y);
    return x > 0.15f && std::abs(d - r) < 0.07f && std::abs(y) < (x - 0.05f) * 1.3f;
  };
  if (on) {
    slot =
        Draw("speaker-on", [=](float x, float y) { return speaker(x, y) || wave(x, y, 0.35f) || wave(x, y, 0.62f); });
  } else {
    const engine::Vec2 a{0.25f, 0.3f}, b{0.8f, -0.3f}, c{0.25f, -0.3f}, d{0.8f, 0.3f};
    slot = Draw("speaker-off", [=](float x, float y) {
      return speaker(x, y) || SegmentDistance(x, y, a, b) < 0.08f || SegmentDistance(x, y, c, d) < 0.08f;
    });
  }
  return slot;
}

}  // namespace velmora::menu_scene
