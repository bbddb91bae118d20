#include "engine/render/environment_map.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/render_settings.h"
#include "engine/scene/scene.h"
#include "render_fixture.h"

namespace render_test {

using namespace engine;

float Luma(const Color& c) { return (c.r + c.g + c.b) / 3; }

/// A bright square window straight up, the rest dark.
Color Window(const Vector3& d) { return d.y > 0.9F ? Color{8, 8, 8, 1} : Color{0.02F, 0.02F, 0.02F, 1}; }

TEST(EnvironmentMap, EachDirectionReadsBackWhatWasSeenThatWay) {
  // Every face must agree with the way GL lays out a cube map, or a reflection shows the wrong side of the place.
  auto map = EnvironmentMap::FromRadiance([](const Vector3& d) {
    return Color{d.x * 0.5F + 0.5F, d.y * 0.5F + 0.5F, d.z * 0.5F + 0.5F, 1};
  });
  for (const Vector3& d : {Vector3{1, 0.2F, 0.1F}, Vector3{-1, -0.3F, 0.2F}, Vector3{0.1F, 1, -0.3F},
                           Vector3{0.3F, -1, 0.2F}, Vector3{-0.2F, 0.1F, 1}, Vector3{0.25F, -0.3F, -1}}) {
    const Vector3 n = glm::normalize(d);
    const Color c = map->Sample(n, 0);
    EXPECT_NEAR(c.r, n.x * 0.5F + 0.5F, 0.04F) << d.x << " " << d.y << " " << d.z;
    EXPECT_NEAR(c.g, n.y * 0.5F + 0.5F, 0.04F) << d.x << " " << d.y << " " << d.z;
    EXPECT_NEAR(c.b, n.z * 0.5F + 0.5F, 0.04F) << d.x << " " << d.y << " " << d.z;
  }
}

TEST(EnvironmentMap, BlurrierLevelsSpreadALightWithoutLosingIt) {
  auto map = EnvironmentMap::FromRadiance(Window);
  const Vector3 up{0, 1, 0};
  const Vector3 aside = glm::normalize(Vector3{1, 1.2F, 0});  // about 40 degrees from straight up
  EXPECT_GT(Luma(map->Sample(up, 0)), 7.5F);
  EXPECT_LT(Luma(map->Sample(aside, 0)), 0.05F);
  // The light spreads to the side as the levels blur, and its peak falls.
  for (int level = 1; level < EnvironmentMap::kLevelCount; ++level) {
    EXPECT_LE(Luma(map->Sample(up, level)), Luma(map->Sample(up, level - 1)) + 1e-3F) << level;
  }
  EXPECT_GT(Luma(map->Sample(aside, 4)), 10 * Luma(map->Sample(aside, 0)));
  // The window covers about 0.63 steradians of 4 pi: the blurriest level, seen from every side, still holds its
  // light (the dark room adds 0.02).
  double mean = 0;
  int n = 0;
  for (float y = -0.95F; y < 1; y += 0.1F) {
    for (float a = 0; a < 6.28F; a += 0.3F) {
      const float r = std::sqrt(1 - y * y);
      mean += Luma(map->Sample({r * std::cos(a), y, r * std::sin(a)}, EnvironmentMap::kLevelCount - 1));
      ++n;
    }
  }
  EXPECT_NEAR(mean / n, 0.02 + 8 * 0.63 / (4 * 3.14159), 0.12);
}

TEST(EnvironmentMap, ShinySurfacesMirrorTheScenesEnvironmentOnScreen) {
  // A mirror-smooth chrome card faces the camera: it must show what lies behind the camera (red), not what lies
  // behind the card (blue), and a scene without an environment of its own mirrors its sky.
  RenderFixture f(64, 64);
  GameObject& eye = CreateGameObject("Camera");
  eye.AddComponent<Camera>();
  eye.transform().SetPosition({0, 0, -3});
  GameObject& card = CreateGameObject("Card");
  card.AddComponent<MeshFilter>().SetSharedMesh(Primitives::Box({4, 4, 0.1F}));
  auto chrome = std::make_shared<Material>("CarTrim");
  chrome->SetColor({1, 1, 1, 1});
  chrome->SetFloat("_Smoothness", 1);
  chrome->SetFloat("_Metallic", 1);
  chrome->SetFloat("_Multiply", 1);
  card.AddComponent<MeshRenderer>().SetSharedMaterial(chrome);
  RenderSettings& settings = RenderSettings::Active();
  settings.fog = false;
  settings.ambientIntensity = 0;
  settings.sunIntensity = 0;
  settings.environment = EnvironmentMap::FromRadiance([](const Vector3& d) {
    return d.z < 0 ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1};
  });
  const Color mirrored = f.renderer.ReadPixels().At(32, 32);
  EXPECT_GT(mirrored.r, 0.7F);
  EXPECT_LT(mirrored.b, 0.1F);

  settings.environment = nullptr;
  settings.skyHorizon = Color{0, 0.8F, 0, 1};
  const Color sky = f.renderer.ReadPixels().At(32, 32);
  EXPECT_GT(sky.g, 0.6F);
  EXPECT_LT(sky.r, 0.1F);
}

}  // namespace render_test
