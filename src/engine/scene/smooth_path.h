#pragma once
/// A path for a camera to ride: a smooth curve through authored waypoints that passes through every one of them.
/// A place on the path is a position counted in waypoints: 0 is the first waypoint, 1 the second, 1.5 halfway between
/// them. A looped path joins the last waypoint back to the first, so its positions wrap round.
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

class SmoothPath : public Component {
 public:
  std::vector<Vector3> waypoints;  // in the path object's local axes, m
  bool looped = false;

  /// The highest position: the last waypoint's index, or the waypoint count on a looped path (back at the first).
  float maxPosition() const;
  /// A position brought onto the path: clamped to 0..maxPosition on an open path, wrapped round on a looped one.
  float StandardizePosition(float position) const;
  /// The point at a position, in the path object's local axes; the origin when there are no waypoints.
  Vector3 EvaluateLocalPosition(float position) const;
  /// The point at a position in world axes.
  Vector3 EvaluatePosition(float position) const;

 private:
  Vector3 Waypoint(int index) const;
};

}  // namespace engine
