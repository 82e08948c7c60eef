// The class-wide instance rule for service objects: the first object of a class to wake
// becomes `Instance()` and is kept across scene loads; any later one destroys its object
// at once and does nothing else. Use as a second base next to Behaviour:
//
//   class SoundManager : public engine::Behaviour, public engine::SingleInstance<SoundManager> {
//     void Awake() override { if (!ClaimInstance()) return; ... }
//   };
#pragma once

#include "engine/core/game_object.h"

namespace engine {

template <class T>
class SingleInstance {
 public:
  static T* Instance() { return instance_; }

 protected:
  SingleInstance() = default;
  ~SingleInstance() {
    if (instance_ == static_cast<T*>(this)) instance_ = nullptr;
  }

  // True when this object is (now) the instance. False: the object has been destroyed
  // and the caller must return without doing anything else.
  bool ClaimInstance() {
    T* self = static_cast<T*>(this);
    if (instance_ == nullptr) {
      instance_ = self;
      self->Object().SetPersistent(true);
      return true;
    }
    if (instance_ == self) return true;
    self->Object().Destroy();
    return false;
  }

 private:
  static inline T* instance_ = nullptr;
};

}  // namespace engine
