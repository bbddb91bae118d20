#include "engine/render/shadow_view.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kSunwardMargin = 40;  // m the view reaches toward the sun beyond what it covers, for tall casters
}  // namespace

ShadowView FitShadowView(const Vector3& cameraPos, const Vector3& forward, float fieldOfView, float aspect, float reach,
                         const Vector3& sunDirection, int size) {
  // A sphere round the covered slice of the view does not change as the camera turns, so neither does the map's
  // scale.
  const Vector3 centre = cameraPos + forward * (reach * 0.5F);
  const float halfHeight = std::tan(fieldOfView * kDeg2Rad * 0.5F) * reach;
  const float radius = glm::length(Vector3{halfHeight * aspect, halfHeight, reach * 0.5F});
  const Vector3 up = std::abs(sunDirection.y) > 0.99F ? kForward : kUp;
  Matrix4 view = glm::lookAt(centre - sunDirection * (radius + kSunwardMargin), centre, up);
  // Moving the view by whole texels only keeps shadow edges from crawling as the camera moves.
  ShadowView out;
  out.texel = 2 * radius / static_cast<float>(size);
  const Vector4 origin = view * Vector4(0, 0, 0, 1);
  const Vector2 snap{std::round(origin.x / out.texel) * out.texel - origin.x,
                     std::round(origin.y / out.texel) * out.texel - origin.y};
  view = glm::translate(Matrix4(1), Vector3(snap, 0)) * view;
  const Matrix4 projection = glm::ortho(-radius, radius, -radius, radius, 0.1F, 2 * radius + 2 * kSunwardMargin);
  out.viewProj = projection * view;
  return out;
}

}  // namespace engine
