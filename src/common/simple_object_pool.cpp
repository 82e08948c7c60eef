#include "src/common/simple_object_pool.h"

#include "engine/core/log.h"

namespace velmora {

engine::GameObject& SimpleObjectPool::GetObject() {
  engine::GameObject* copy = nullptr;
  if (!inactiveInstances.empty()) {
    copy = inactiveInstances.front();
    inactiveInstances.pop_front();
  } else {
    // New copies start out under the pool's own object; callers move them where they go.
    copy = &objectTemplate.Instantiate(Object());
    copy->AddComponent<PooledObject>().pool = this;
  }
  copy->SetActive(true);
  return *copy;
}

void SimpleObjectPool::ReturnObject(engine::GameObject& toReturn) {
  PooledObject* mark = toReturn.GetComponent<PooledObject>();
  if (mark && mark->pool == this) {
    toReturn.SetActive(false);
    inactiveInstances.push_back(&toReturn);
    return;
  }
  engine::Log::Warning(toReturn.Name() + " was returned to a pool it wasn't spawned from! Destroying.");
  toReturn.Destroy();
}

}  // namespace velmora
