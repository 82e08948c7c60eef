// The object pool: first in, first out reuse and refusing foreign objects.
#include <gtest/gtest.h>

#include "engine/testing/test_world.h"
#include "src/common/simple_object_pool.h"

namespace velmora {
namespace {

struct PoolFixture : ::testing::Test {
  PoolFixture() {
    engine::GameObject& holder = test.world.CreateObject("pool");
    pool = &holder.AddComponent<SimpleObjectPool>();
    pool->objectTemplate = engine::ObjectTemplate("Row", [](engine::GameObject&) {});
    list = &test.world.CreateObject("list");
  }
  engine::TestWorld test;
  SimpleObjectPool* pool = nullptr;
  engine::GameObject* list = nullptr;
};

TEST_F(PoolFixture, ReusesParkedCopiesInTheOrderTheyWereReturned) {
  engine::GameObject& a = pool->GetObject();
  engine::GameObject& b = pool->GetObject();
  engine::GameObject& c = pool->GetObject();
  EXPECT_NE(&a, &b);
  a.SetParent(list);
  a.SetName("kept name");
  for (engine::GameObject* copy : {&b, &c, &a}) pool->ReturnObject(*copy);
  EXPECT_FALSE(a.ActiveSelf());
  EXPECT_EQ(&pool->GetObject(), &b);
  EXPECT_EQ(&pool->GetObject(), &c);
  engine::GameObject& again = pool->GetObject();
  EXPECT_EQ(&again, &a);
  // A reused copy is where it was parked, as it was.
  EXPECT_TRUE(again.ActiveSelf());
  EXPECT_EQ(again.Parent(), list);
  EXPECT_EQ(again.Name(), "kept name");
  EXPECT_NE(&pool->GetObject(), &a);  // the pool is empty again: a new copy
}

TEST_F(PoolFixture, DestroysWhatItDidNotMake) {
  engine::GameObject& stranger = test.world.CreateObject("Stranger");
  pool->ReturnObject(stranger);

  engine::GameObject& other = test.world.CreateObject("other pool");
  auto& otherPool = other.AddComponent<SimpleObjectPool>();
  otherPool.objectTemplate = pool->objectTemplate;
  engine::GameObject& foreign = otherPool.GetObject();
  pool->ReturnObject(foreign);

  EXPECT_TRUE(stranger.IsDestroyed());
  EXPECT_TRUE(foreign.IsDestroyed());
  EXPECT_TRUE(pool->inactiveInstances.empty());
  EXPECT_TRUE(test.log.Contains("Stranger was returned to a pool it wasn't spawned from! Destroying."));
}

TEST_F(PoolFixture, NeverHandsOutACopyThatWasDestroyed) {
  engine::GameObject& screen = test.world.CreateObject("screen");
  engine::GameObject& freed = pool->GetObject();
  engine::GameObject& doomed = pool->GetObject();
  freed.SetParent(&screen);
  pool->ReturnObject(freed);
  screen.Destroy();  // the screen goes with a parked copy under it
  test.Step();       // ... and is freed at the end of the frame
  EXPECT_TRUE(pool->inactiveInstances.empty());

  pool->ReturnObject(doomed);
  doomed.Destroy();  // destroyed, not yet freed
  engine::GameObject& next = pool->GetObject();
  EXPECT_NE(&next, &doomed);
  EXPECT_FALSE(next.IsDestroyed());
  EXPECT_TRUE(next.ActiveSelf());
}

TEST_F(PoolFixture, ReturningTwiceParksOnce) {
  engine::GameObject& a = pool->GetObject();
  pool->ReturnObject(a);
  pool->ReturnObject(a);
  EXPECT_EQ(pool->inactiveInstances.size(), 1u);
  EXPECT_EQ(&pool->GetObject(), &a);
  EXPECT_NE(&pool->GetObject(), &a);
}

TEST_F(PoolFixture, CopiesOutliveTheirPoolSafely) {
  engine::GameObject& row = list->AddChild("row");
  engine::GameObject& placed = pool->GetObject();
  placed.SetParent(&row);
  pool->ReturnObject(placed);
  pool->Object().Destroy();
  test.Step();
  // The pool is gone; freeing its copy later must not reach back into it (the address
  // sanitizer run would flag that).
  row.Destroy();
  test.Step();
  EXPECT_EQ(list->ChildCount(), 0u);
}

}  // namespace
}  // namespace velmora
