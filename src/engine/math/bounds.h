#pragma once
/// An axis-aligned box in world space: what a collider or a mesh occupies, for quick overlap and size questions.
#include <algorithm>

#include "engine/math/math.h"

namespace engine {

struct Bounds {
  Vector3 center{0};   // m
  Vector3 extents{0};  // half the size on each axis, m

  Bounds() = default;
  Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5F) {}
  static Bounds FromMinMax(const Vector3& min, const Vector3& max) { return Bounds((min + max) * 0.5F, max - min); }

  Vector3 size() const { return extents * 2.0F; }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }

  bool Contains(const Vector3& p) const {
    const Vector3 d = glm::abs(p - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
  }
  bool Intersects(const Bounds& o) const {
    const Vector3 d = glm::abs(o.center - center);
    const Vector3 r = extents + o.extents;
    return d.x <= r.x && d.y <= r.y && d.z <= r.z;
  }
  /// Grows the box so that it holds `p`.
  void Encapsulate(const Vector3& p) { *this = FromMinMax(glm::min(min(), p), glm::max(max(), p)); }
  /// Grows the box so that it holds `other` too.
  void Encapsulate(const Bounds& other) {
    *this = FromMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
  }
};

}  // namespace engine
