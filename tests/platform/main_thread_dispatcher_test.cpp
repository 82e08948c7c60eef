// Work posted from another thread waits for the main thread's Drain; work posted on the
// main thread runs at once.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/main_thread_dispatcher.h"

namespace velmora::platform {
namespace {

TEST(MainThreadDispatcher, RunsMainThreadWorkAtOnceAndQueuesTheRest) {
  MainThreadDispatcher dispatcher;
  std::vector<int> ran;
  dispatcher.Post([&] { ran.push_back(1); });
  EXPECT_EQ(ran, (std::vector<int>{1}));

  std::thread other([&] {
    dispatcher.Post([&] { ran.push_back(2); });
    dispatcher.Post([&] { ran.push_back(3); });
  });
  other.join();
  EXPECT_EQ(ran, (std::vector<int>{1}));
  dispatcher.Drain();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
  dispatcher.Drain();
  EXPECT_EQ(ran.size(), 3u);
}

}  // namespace
}  // namespace velmora::platform
