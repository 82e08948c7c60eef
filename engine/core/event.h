// A list of callbacks that a widget raises (a button's click, a slider's change). Game
// code adds listeners and may drop them all; invoking walks a copy, so a listener can
// rewire the event it is called from.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  std::size_t ListenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) const {
    const std::vector<Listener> now = listeners_;
    for (const Listener& l : now) l(args...);
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace engine
