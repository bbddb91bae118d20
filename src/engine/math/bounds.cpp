#include "engine/math/bounds.h"

namespace engine {

Bounds Bounds::Transformed(const Matrix4& m) const {
  // The box's centre moves with the matrix; its half-size grows by the absolute value of the rotation-scale part.
  const Vector3 c = Vector3(m * Vector4(center, 1));
  const glm::mat3 a(m);
  Vector3 e{0};
  for (int col = 0; col < 3; ++col) e += glm::abs(a[col]) * extents[col];
  return {c, e};
}

}  // namespace engine
