#include "engine/core/behaviour.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

Behaviour::~Behaviour() {
  // The world frees objects before its scheduler, but a component removed early must
  // not leave work behind.
  if (HasObject()) {
    Scheduler& s = GetWorld().GetScheduler();
    s.CancelOwned(this);
    s.StopOwned(this);
  }
}

TimerHandle Behaviour::Invoke(std::function<void()> fn, float seconds) {
  if (Object().IsDestroyed()) return {};
  return GetWorld().GetScheduler().Invoke(this, std::move(fn), seconds);
}

bool Behaviour::CancelInvoke(TimerHandle handle) { return GetWorld().GetScheduler().Cancel(handle); }

void Behaviour::CancelInvokes() { GetWorld().GetScheduler().CancelOwned(this); }

bool Behaviour::IsInvoking(TimerHandle handle) const { return GetWorld().GetScheduler().IsPending(handle); }

SequenceHandle Behaviour::StartSequence(Sequence sequence) {
  if (!Object().IsActiveInHierarchy()) {
    Log::Warning("sequence not started: '" + Object().Name() + "' is not active");
    return {};
  }
  return GetWorld().GetScheduler().Start(this, std::move(sequence));
}

void Behaviour::StopSequence(SequenceHandle handle) { GetWorld().GetScheduler().Stop(handle); }

void Behaviour::StopAllSequences() { GetWorld().GetScheduler().StopOwned(this); }

bool Behaviour::IsRunning(SequenceHandle handle) const { return GetWorld().GetScheduler().IsRunning(handle); }

}  // namespace engine
