#include "engine/scene/smooth_path.h"

#include <cmath>

#include "engine/scene/transform.h"

namespace engine {

float SmoothPath::maxPosition() const {
  const int count = static_cast<int>(waypoints.size());
  if (count < 2) return 0;
  return static_cast<float>(looped ? count : count - 1);
}

float SmoothPath::StandardizePosition(float position) const {
  const float max = maxPosition();
  if (max <= 0 || !std::isfinite(position)) return 0;
  return looped ? Repeat(position, max) : Clamp(position, 0.0F, max);
}

/// The waypoint at an index; past the ends of an open path the curve's direction is carried on by mirroring the
/// neighbour, so the end segments bend no more than the waypoints ask.
Vector3 SmoothPath::Waypoint(int index) const {
  const int count = static_cast<int>(waypoints.size());
  if (looped) return waypoints[static_cast<std::size_t>(((index % count) + count) % count)];
  if (index < 0) return waypoints[0] * 2.0F - waypoints[1];
  if (index >= count)
    return waypoints[static_cast<std::size_t>(count - 1)] * 2.0F - waypoints[static_cast<std::size_t>(count - 2)];
  return waypoints[static_cast<std::size_t>(index)];
}

Vector3 SmoothPath::EvaluateLocalPosition(float position) const {
  if (waypoints.empty()) return Vector3{0};
  if (waypoints.size() == 1) return waypoints.front();
  const float p = StandardizePosition(position);
  const float max = maxPosition();
  // The last position of an open path belongs to the last segment, so that it ends on the last waypoint.
  const int segment = std::min(static_cast<int>(std::floor(p)), static_cast<int>(max) - 1);
  const float t = p - static_cast<float>(segment);

  // Catmull-Rom through the segment's two waypoints and their neighbours.
  const Vector3 p0 = Waypoint(segment - 1);
  const Vector3 p1 = Waypoint(segment);
  const Vector3 p2 = Waypoint(segment + 1);
  const Vector3 p3 = Waypoint(segment + 2);
  const float t2 = t * t;
  const float t3 = t2 * t;
  return 0.5F * ((2.0F * p1) + (p2 - p0) * t + (2.0F * p0 - 5.0F * p1 + 4.0F * p2 - p3) * t2 +
                 (3.0F * p1 - p0 - 3.0F * p2 + p3) * t3);
}

Vector3 SmoothPath::EvaluatePosition(float position) const {
  return transform().TransformPoint(EvaluateLocalPosition(position));
}

}  // namespace engine
