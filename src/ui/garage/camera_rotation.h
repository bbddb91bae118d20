#pragma once
/// A touch turntable: a one-finger drag that starts off the screens turns the object it sits on with the finger and
/// lets it coast when released; while untouched it spins slowly on its own.
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace UserInterfaceInteraction {

class camera_rotation : public engine::Component {
 public:
  float rotationSpeed = 0.05F;  // degrees of turn per pixel of finger travel
  float lerpSpeed = 0.05F;      // share of the turn speed lost per frame
  engine::Vector3 theSpeed{0};  // pixels per frame of finger travel; only x is used

  static constexpr float kIdleSpinDegreesPerSecond = -4;

  /// Holding: back at the turn it was built with, and no idle spin or coasting, so that a view that names a part
  /// of the car frames that part for as long as it is shown. A finger still turns it.
  void HoldAtRest(bool hold);
  bool holdingAtRest() const { return _holdingAtRest; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Quaternion _rest{1, 0, 0, 0};
  bool _holdingAtRest = false;
};

}  // namespace UserInterfaceInteraction
