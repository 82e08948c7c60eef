#include "src/common/simple_object_pool.h"

#include <algorithm>

#include "engine/core/log.h"

namespace velmora {

PooledObject::~PooledObject() {
  if (pool) pool->Forget(*this);
}

SimpleObjectPool::~SimpleObjectPool() {
  for (PooledObject* mark : marks_) mark->pool = nullptr;
}

void SimpleObjectPool::Forget(PooledObject& mark) {
  marks_.erase(&mark);
  if (mark.HasObject()) std::erase(inactiveInstances, &mark.Object());
}

engine::GameObject& SimpleObjectPool::GetObject() {
  engine::GameObject* copy = nullptr;
  // A parked copy destroyed this frame is still in memory but must not come back.
  while (!inactiveInstances.empty() && !copy) {
    copy = inactiveInstances.front();
    inactiveInstances.pop_front();
    if (copy->IsDestroyed()) copy = nullptr;
  }
  if (!copy) {
    // New copies start out under the pool's own object; callers move them where they go.
    copy = &objectTemplate.Instantiate(Object());
    PooledObject& mark = copy->AddComponent<PooledObject>();
    mark.pool = this;
    marks_.insert(&mark);
  }
  copy->SetActive(true);
  return *copy;
}

void SimpleObjectPool::ReturnObject(engine::GameObject& toReturn) {
  PooledObject* mark = toReturn.GetComponent<PooledObject>();
  if (mark && mark->pool == this) {
    // Parking a copy twice would later hand the same copy to two callers.
    if (std::find(inactiveInstances.begin(), inactiveInstances.end(), &toReturn) != inactiveInstances.end()) return;
    toReturn.SetActive(false);
    inactiveInstances.push_back(&toReturn);
    return;
  }
  engine::Log::Warning(toReturn.Name() + " was returned to a pool it wasn't spawned from! Destroying.");
  toReturn.Destroy();
}

}  // namespace velmora
