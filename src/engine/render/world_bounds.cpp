#include "engine/render/world_bounds.h"

namespace engine {

Bounds WorldBounds(const Bounds& local, const Matrix4& m) {
  // The centre moves with the matrix; the half-size grows by the absolute value of the rotation-scale part.
  Bounds out;
  out.center = Vector3(m * Vector4(local.center, 1));
  const glm::mat3 a(m);
  out.extents = Vector3{0};
  for (int col = 0; col < 3; ++col) out.extents += glm::abs(a[col]) * local.extents[col];
  return out;
}

}  // namespace engine
