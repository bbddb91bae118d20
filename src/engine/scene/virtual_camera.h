#pragma once
/// A camera operator for authored shots: it keeps its object (the camera's) on a path at a settable position and
/// turns it to aim at a target with a settable offset. The camera glides to a new place or aim with its own damping,
/// so switching a shot is a smooth move rather than a cut; the first update after it is switched on is a cut.
///
/// It moves its object after the frame's updates (LateUpdate): what the game sets in Update is filmed in the same
/// frame; what another LateUpdate sets may show a frame later.
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/smooth_path.h"

namespace engine {

class VirtualCamera : public Component {
 public:
  /// Where the camera rides: the point of `path` at `pathPosition`.
  struct TrackedDolly {
    Ref<SmoothPath> path;    // none: the camera stays where it is
    float pathPosition = 0;  // waypoints along the path (see SmoothPath)
    float damping = 0.6F;    // s to cover 95 % of the way to a new place; 0 jumps at once
  };
  /// What the camera aims at: the point `trackedObjectOffset` away from the target, in the target's own axes, sits in
  /// the middle of the view.
  struct Composer {
    Vector3 trackedObjectOffset{0};  // m, in the target's axes
    float damping = 0.2F;            // s to turn 95 % of the way to a new aim; 0 turns at once
  };

  TrackedDolly trackedDolly;
  Composer composer;
  Ref<GameObject> lookAt;  // the object aimed at; none: the camera keeps its facing

  /// The point the camera is heading for on its path (world, m); its own position when it has no path.
  Vector3 targetPosition() const;
  /// The point it aims at (world, m), when it has a target.
  bool TryGetAimPoint(Vector3& point) const;

  /// Moves and turns the camera by `deltaTime` seconds of damping.
  void UpdateCamera(float deltaTime);
  /// Puts the camera at its place and aim now, without damping.
  void SnapToTarget();

 protected:
  void OnEnable() override;
  void LateUpdate() override;

 private:
  bool _snapNext = true;
};

}  // namespace engine
