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

}  // namespace
}  // namespace velmora
