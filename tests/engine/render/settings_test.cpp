/*
 * Checks quality levels, camera projection and terrain building on the processor side, with an
 * application but no renderer. Expected values are worked out from small inputs, such as a 3 × 3
 * height grid, so a wrong axis or index order shows up as a wrong number.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/quality_settings.h"
#include "engine/render/screen.h"
#include "engine/render/terrain_look.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "support/test_app.h"

namespace {

using namespace engine;

// The folder is declared before the application because members are built in order and destroyed
// in reverse: its path is needed to start the application, and it outlasts it.
class Settings : public ::testing::Test {
 protected:
  testing_support::TempDir dir;
  Application app{testing_support::TestOptions(dir.path())};
};

TEST_F(Settings, QualityLevelsFromContent) {
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);  // the middle one is the default
  EXPECT_EQ(QualitySettings::names(), (std::vector<std::string>{"LOW", "MEDIUM", "HIGH"}));
  QualitySettings::SetQualityLevel(0);
  EXPECT_FALSE(QualitySettings::current().shadows);
  // Levels outside the list are clamped to its ends: 7 becomes 2 and -1 becomes 0.
  QualitySettings::SetQualityLevel(7);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
  EXPECT_GT(QualitySettings::current().antiAliasing, 0);
  QualitySettings::SetQualityLevel(-1);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);

  QualitySettings::SetVSyncCount(1);
  EXPECT_EQ(QualitySettings::vSyncCount(), 1);
  QualitySettings::SetQualityLevel(1);  // a level brings its own vertical sync
  EXPECT_EQ(QualitySettings::vSyncCount(), QualitySettings::current().vSyncCount);

  // Finite factors are clamped to 0.25 to 2; NaN and infinity fall back to 1 rather than to a
  // limit.
  for (const auto& [in, out] :
       std::vector<std::pair<float, float>>{{0.5F, 0.5F}, {0.0F, 0.25F}, {9.0F, 2.0F}, {NAN, 1.0F}, {INFINITY, 1.0F}}) {
    QualitySettings::SetResolutionScalingFactor(in);
    EXPECT_FLOAT_EQ(QualitySettings::resolutionScalingFactor(), out) << in;
  }
}

TEST_F(Settings, CameraProjectsAndCastsRaysConsistently) {
  // Projection depends on the screen size; 800 × 600 puts the centre at (400, 300), which the
  // checks below rely on.
  Screen::SetSize(800, 600);
  GameObject& go = CreateGameObject("Camera");
  go.transform().SetPosition({1, 2, -10});
  go.transform().SetRotation(Euler(10, 20, 0));
  auto& camera = go.AddComponent<Camera>();
  const Vector3 target{3, 1, 5};
  const Vector3 screen = camera.WorldToScreenPoint(target);
  // The z of a screen point is the depth along the camera's forward axis, not the straight
  // distance to the target.
  EXPECT_NEAR(screen.z, glm::dot(target - go.transform().position(), go.transform().forward()), 1e-3);
  const Ray ray = camera.ScreenPointToRay({screen.x, screen.y});
  const Vector3 towards = glm::normalize(target - ray.origin);
  // Two unit vectors have a dot product of 1 only when they point the same way, so the ray must
  // pass through the projected point.
  EXPECT_NEAR(glm::dot(towards, ray.direction), 1, 1e-4);

  // A point straight ahead lands in the middle; a point to the right lands right of it (x grows to the right).
  const Vector3 ahead = camera.WorldToScreenPoint(go.transform().position() + go.transform().forward() * 5.0F);
  EXPECT_NEAR(ahead.x, 400, 0.01);
  EXPECT_NEAR(ahead.y, 300, 0.01);
  const Vector3 right =
      camera.WorldToScreenPoint(go.transform().position() + go.transform().forward() * 5.0F + go.transform().right());
  EXPECT_GT(right.x, 400);
}

TEST_F(Settings, TerrainLookFollowsItsData) {
  TerrainData data;
  data.size = {100, 20, 50};
  data.heightmapResolution = 3;
  // Rows run along z with x fastest, so index 4 is the centre of the grid and index 8 the far
  // corner at full height.
  data.heights = {0, 0, 0, 0, 0.5F, 0, 0, 0, 1};
  data.alphamapWidth = 2;
  data.alphamapHeight = 2;
  data.alphamapLayers = 2;
  data.alphamaps = {1, 0, 0, 1, 0.25F, 0.75F, 0, 1};  // (z, x, layer)

  const auto mesh = TerrainLook::BuildMesh(data);
  ASSERT_EQ(mesh->vertexCount(), 9);
  EXPECT_EQ(mesh->vertices()[4], Vector3(50, 10, 25));  // the middle sample, 0.5 × 20 m
  EXPECT_NEAR(mesh->bounds().max().y, 20, 1e-4);
  EXPECT_EQ(mesh->bounds().max(), Vector3(100, 20, 50));
  for (const auto& n : mesh->normals()) EXPECT_GT(n.y, 0);       // the surface faces up
  // A step of 2 over 3 samples keeps the first and last on each axis, so 2 × 2 vertices remain.
  EXPECT_EQ(TerrainLook::BuildMesh(data, 2)->vertexCount(), 4);  // every other sample

  const auto splat = TerrainLook::BuildSplatTexture(data);
  EXPECT_EQ(splat->width(), 2);
  // Pixel (x 0, z 1) starts at (1 × 2 + 0) × 2 = 4 in the alphamap, so its second layer, 0.75,
  // lands in green. The tolerance is one step of an 8-bit channel.
  EXPECT_NEAR(splat->GetPixel(0, 1).g, 0.75F, 1.0F / 255);
  EXPECT_NEAR(splat->GetPixel(1, 0).r, 0, 1.0F / 255);

  // No heights at all: a flat sheet of the terrain's size.
  TerrainData flat;
  EXPECT_EQ(TerrainLook::BuildMesh(flat)->bounds().size(), Vector3(100, 0, 100));
}

}  // namespace
