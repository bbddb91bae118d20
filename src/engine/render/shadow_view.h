#pragma once
/// Where the sun's shadow map looks from: an orthographic view along the sunlight that covers the near part of a
/// camera's view, steady as the camera moves.
#include "engine/math/math.h"

namespace engine {

struct ShadowView {
  Matrix4 viewProj{1};  // world to the shadow map's clip space
  float texel = 0;      // m covered by one shadow-map texel
};

/// Covers the sphere around the first `reach` metres of a camera's view (at `cameraPos` looking along `forward`,
/// `fieldOfView` degrees tall, `aspect` wide over high) with a `size`-texel map seen along `sunDirection`.
ShadowView FitShadowView(const Vector3& cameraPos, const Vector3& forward, float fieldOfView, float aspect, float reach,
                         const Vector3& sunDirection, int size);

}  // namespace engine
