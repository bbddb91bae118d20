#include "engine/render/shadow_view.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace engine;

TEST(ShadowView, CoversTheNearViewAndMovesByWholeTexels) {
  const Vector3 sun = glm::normalize(Vector3{-0.5F, -0.7F, 0.3F});
  const int size = 1024;
  const ShadowView a = FitShadowView({0, 2, 0}, kForward, 60, 16.0F / 9, 25, sun, size);
  // Points the camera sees up close land inside the map, in front of its near plane.
  for (const Vector3& p : {Vector3{0, 0, 3}, Vector3{-8, 0, 20}, Vector3{8, 3, 24}}) {
    const Vector4 clip = a.viewProj * Vector4(p, 1);
    EXPECT_LT(std::abs(clip.x), 1) << p.x;
    EXPECT_LT(std::abs(clip.y), 1) << p.z;
    EXPECT_GT(clip.z, -1);
    EXPECT_LT(clip.z, 1);
  }
  // A small camera move shifts a fixed world point by whole texels on the map (or not at all).
  const ShadowView b = FitShadowView({0.013F, 2, 0.021F}, kForward, 60, 16.0F / 9, 25, sun, size);
  EXPECT_FLOAT_EQ(a.texel, b.texel);
  const Vector3 fixed{3, 0, 10};
  const Vector4 ca = a.viewProj * Vector4(fixed, 1), cb = b.viewProj * Vector4(fixed, 1);
  const float texelsX = (cb.x - ca.x) * size / 2, texelsY = (cb.y - ca.y) * size / 2;
  EXPECT_NEAR(texelsX, std::round(texelsX), 1e-2);
  EXPECT_NEAR(texelsY, std::round(texelsY), 1e-2);
}

}  // namespace
