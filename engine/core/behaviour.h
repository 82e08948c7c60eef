// A component with game logic: adds timed calls and sequences bound to it. They never
// outlive it: destroying the object cancels its timed calls and stops its sequences;
// deactivating it stops its sequences (timed calls keep their appointment).
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/scheduler.h"
#include "engine/core/sequence.h"

namespace engine {

class Behaviour : public Component {
 public:
  ~Behaviour() override;

  // Calls `fn` on the first later frame whose clock reads at least now + seconds.
  TimerHandle Invoke(std::function<void()> fn, float seconds);
  bool CancelInvoke(TimerHandle handle);
  void CancelInvokes();
  bool IsInvoking(TimerHandle handle) const;

  // Runs `sequence` now, up to its first wait. Refused (with a warning, empty handle)
  // while the object is not active in the hierarchy: it would stop at once anyway.
  SequenceHandle StartSequence(Sequence sequence);
  void StopSequence(SequenceHandle handle);
  void StopAllSequences();
  bool IsRunning(SequenceHandle handle) const;
};

}  // namespace engine
