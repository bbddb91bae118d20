#pragma once
/// A spinning fan: turns its object about its own z axis at a steady rate.
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace Widgets {

class Fan : public engine::Component {
 public:
  float _speed = 10;                   // degrees per second
  engine::Transform* trans = nullptr;  // its own transform, taken when enabled

 protected:
  void OnEnable() override { trans = &transform(); }
  void Update() override;
};

}  // namespace Widgets
