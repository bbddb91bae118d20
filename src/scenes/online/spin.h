#pragma once
/// Turns a UI element about its centre: the busy mark while the lobby is being joined.
#include "engine/scene/component.h"

namespace Scenes::Online {

class Spin : public engine::Component {
 public:
  float degreesPerSecond = 300;

 protected:
  void Update() override;

 private:
  float _angle = 0;  // degrees
};

}  // namespace Scenes::Online
