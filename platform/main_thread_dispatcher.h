// Hands work to the main thread. Posting from the main thread (the one that made the
// dispatcher) runs the work at once; posting from any other thread queues it until the
// main thread calls Drain, typically once per frame.
#pragma once

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace velmora::platform {

class MainThreadDispatcher {
 public:
  MainThreadDispatcher() : mainThread_(std::this_thread::get_id()) {}

  void Post(std::function<void()> work);
  // Runs what other threads queued, in the order they queued it. Main thread only.
  void Drain();
  bool OnMainThread() const { return std::this_thread::get_id() == mainThread_; }

 private:
  std::thread::id mainThread_;
  std::mutex mutex_;
  std::vector<std::function<void()>> queued_;
};

}  // namespace velmora::platform
