// Particle effects: bursts and steady emission on the advanced clock, the same seed
// giving the same picture, and particles never taking touches.
#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/test_world.h"
#include "engine/ui/particle_effect.h"
#include "tests/engine/ui_fixture.h"

namespace engine {
namespace {

ParticleEffect& Effect(TestWorld& t, std::uint32_t seed) {
  GameObject& o = t.world.CreateObject("sparks");
  ParticleEffect& p = o.AddComponent<ParticleEffect>();
  p.seed = seed;
  p.burst = 12;
  p.lifetime = 0.5f;
  p.sizeStart = 20.0f;
  p.sizeEnd = 0.0f;
  p.colorEnd = Color{1, 1, 1, 0};
  return p;
}

std::vector<Rect> Rects(const DrawList& list) {
  std::vector<Rect> out;
  for (const DrawCommand& c : list.commands) out.push_back(c.rect);
  return out;
}

TEST(Particles, BurstShrinksFadesAndEndsWithItsLifetime) {
  TestWorld t(0.125);
  ParticleEffect& p = Effect(t, 7);
  p.Play();
  EXPECT_EQ(p.Count(), 12u);
  t.Advance(0.25);  // half-way through life
  const DrawList& list = t.world.LastDrawList();
  ASSERT_EQ(list.commands.size(), 12u);
  for (const DrawCommand& c : list.commands) {
    EXPECT_FLOAT_EQ(c.rect.w, 10.0f);
    EXPECT_FLOAT_EQ(c.color.a, 0.5f);
  }
  EXPECT_TRUE(p.IsAlive());
  t.Advance(0.25);
  EXPECT_EQ(p.Count(), 0u);
  EXPECT_FALSE(p.IsAlive());
  EXPECT_TRUE(t.world.LastDrawList().commands.empty());
}

TEST(Particles, SameSeedSamePictureAndReplayRestartsIt) {
  TestWorld a(0.1), b(0.1), c(0.1);
  Effect(a, 3).Play();
  Effect(b, 3).Play();
  Effect(c, 4).Play();
  a.Advance(0.2);
  b.Advance(0.2);
  c.Advance(0.2);
  EXPECT_EQ(Rects(a.world.LastDrawList()), Rects(b.world.LastDrawList()));
  EXPECT_NE(Rects(a.world.LastDrawList()), Rects(c.world.LastDrawList()));

  const std::vector<Rect> first = Rects(a.world.LastDrawList());
  ParticleEffect& again = *a.world.FindObject("sparks")->GetComponent<ParticleEffect>();
  again.Play();
  a.Advance(0.2);
  EXPECT_EQ(Rects(a.world.LastDrawList()), first);
}

TEST(Particles, SteadyRateForItsDuration) {
  TestWorld t(0.1);
  ParticleEffect& p = Effect(t, 1);
  p.burst = 0;
  p.rate = 10.0f;  // one every 0.1 s
  p.duration = 0.5f;
  p.lifetime = 10.0f;
  p.Play();
  t.Advance(0.3);
  EXPECT_EQ(p.Count(), 3u);
  t.Advance(1.0);
  EXPECT_EQ(p.Count(), 5u);
  p.Clear();
  EXPECT_FALSE(p.IsAlive());
}

TEST(Particles, EffectOverAButtonDoesNotTakeThePress) {
  TestWorld t;
  GameObject& b = testing::Box(t.world, "b", {0, 0}, {200, 200});
  ParticleEffect& p = Effect(t, 1);
  p.Object().Rect().sizeDelta = {400, 400};
  p.Play();
  EXPECT_EQ(t.Tap(b), &b);
}

}  // namespace
}  // namespace engine
