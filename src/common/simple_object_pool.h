// A pool of copies of one template for screens that show a varying number of like
// buttons or rows: parked copies are handed out again first in, first out.
#pragma once

#include <deque>
#include <unordered_set>

#include "engine/core/behaviour.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"

namespace velmora {

class SimpleObjectPool;

// The mark each copy carries, so a pool knows its own copies.
class PooledObject final : public engine::Component {
 public:
  ~PooledObject() override;

  SimpleObjectPool* pool = nullptr;
};

class SimpleObjectPool final : public engine::Behaviour {
 public:
  ~SimpleObjectPool() override;

  // A visible copy: the one parked longest ago, or a new one. A reused copy stays where
  // it was parked, with the texts and colours it had; the caller places and sets it up.
  engine::GameObject& GetObject();

  // Parks a copy this pool made (hidden, left where it is); anything else is destroyed
  // with a warning. Returning a copy that is already parked changes nothing.
  void ReturnObject(engine::GameObject& toReturn);

  // What the pool copies (the designer's template; "template" itself is a keyword).
  engine::ObjectTemplate objectTemplate;
  std::deque<engine::GameObject*> inactiveInstances;

 private:
  friend class PooledObject;
  // A copy is being freed (its parent was destroyed while it was parked, say): forget it,
  // so the pool never hands out a freed object.
  void Forget(PooledObject& mark);

  // Every live copy's mark, so a pool freed before its copies can unhook them.
  std::unordered_set<PooledObject*> marks_;
};

}  // namespace velmora
