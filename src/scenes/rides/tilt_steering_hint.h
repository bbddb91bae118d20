#pragma once
/// Where the phone's tilt steers there is no steering control to see, so a small hint takes its place: "TILT TO
/// STEER", and on the desktop the keys that lean the device.
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace Scenes::Rides {

class TiltSteeringHint : public engine::Component {
 public:
  engine::Ref<engine::GameObject> hint;  // shown while the tilt steers
  engine::Ref<engine::GameObject> keys;  // shown while controls show their keys

 protected:
  void Update() override;
};

/// Builds the hint at `offset` from the bottom-left corner of `parent`.
void BuildTiltSteeringHint(engine::RectTransform& parent, engine::Vector2 offset);

}  // namespace Scenes::Rides
