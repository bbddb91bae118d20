#pragma once
/// One framing of the car on show in the garage: where the camera rides and what it aims at.
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/scene/game_object.h"
#include "engine/scene/smooth_path.h"

namespace UserInterfaceInteraction {

struct CinematicCameraViewSetupData {
  /// The point to aim at; its world position is taken when the view is set and not followed afterwards.
  engine::Ref<engine::GameObject> lookAt;
  /// The path the camera rides.
  engine::Ref<engine::SmoothPath> smoothPath;
  /// Aim offset in the look-at object's axes (m), eased toward.
  engine::Vector3 trackedObjectOffset{0};
  /// Position on the path (waypoints), handed to the camera at once; the camera glides there with its own damping.
  float targetPathPosition = 0;
};

}  // namespace UserInterfaceInteraction
