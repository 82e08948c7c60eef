// Main-thread hand-off for platform events.
#include "platform/main_thread_dispatcher.h"

#include <utility>

namespace velmora::platform {

void MainThreadDispatcher::Post(std::function<void()> work) {
  if (OnMainThread()) {
    work();
    return;
  }
  std::lock_guard lock(mutex_);
  queued_.push_back(std::move(work));
}

void MainThreadDispatcher::Drain() {
  std::vector<std::function<void()>> now;
  {
    std::lock_guard lock(mutex_);
    now.swap(queued_);
  }
  for (auto& work : now) work();
}

}  // namespace velmora::platform
