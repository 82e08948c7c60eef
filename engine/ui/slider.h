// A bar that shows value / maximum as the filled part of its fill object (the fill's
// right anchor moves; its left anchor stays at 0).
#pragma once

#include "engine/core/component.h"

namespace engine {

class GameObject;

class Slider : public Component {
 public:
  GameObject* fill = nullptr;

  float MinValue() const { return min_; }
  float MaxValue() const { return max_; }
  float Value() const { return value_; }
  void SetMaxValue(float max);
  void SetMinValue(float min);
  // Clamped to [min, max].
  void SetValue(float value);
  float Normalized() const;

  void Awake() override { Apply(); }

 private:
  void Apply();
  float min_ = 0.0f;
  float max_ = 1.0f;
  float value_ = 0.0f;
};

}  // namespace engine
