#include "engine/physics/terrain.h"

#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::Terrain;
using engine::TerrainData;
using engine::Vector3;

/// A 100 m x 100 m terrain at (-50, 0, -50) rising 10 m along x, with a 4 x 4 splat map whose layer 0 weight is the
/// cell's x index / 10 and layer 1 weight its z index / 10.
Terrain& MakeTerrain() {
  TerrainData data;
  data.size = {100, 10, 100};
  std::vector<float> heights;
  for (int z = 0; z < 5; ++z) {
    for (int x = 0; x < 5; ++x) heights.push_back(static_cast<float>(x) / 4);
  }
  data.SetHeights(5, heights);
  std::vector<float> weights;
  for (int z = 0; z < 4; ++z) {
    for (int x = 0; x < 4; ++x) weights.insert(weights.end(), {static_cast<float>(x) / 10, static_cast<float>(z) / 10});
  }
  data.SetAlphamaps(4, 2, weights);
  engine::GameObject& go = engine::CreateGameObject("Terrain");
  go.transform().SetPosition({-50, 0, -50});
  auto& terrain = go.AddComponent<Terrain>(data);
  go.AddComponent<engine::TerrainCollider>();
  return terrain;
}

TEST_F(PhysicsFixture, SplatWeightsReadTheCellUnderAPointAndClampAtTheEdge) {
  Terrain& terrain = MakeTerrain();
  EXPECT_EQ(Terrain::activeTerrain(), &terrain);
  struct Case {
    float x, z;
    int cellX, cellZ;
  };
  const Case cases[] = {
      {-50, -50, 0, 0},                       // the corner
      {-26, -1, 0, 1},                        // 24 m in: cell 0.96 truncates to 0
      {-24.9F, 0, 1, 2},                      // just past a cell boundary
      {49.9F, 49.9F, 3, 3},  {50, 50, 3, 3},  // the far edge is cell 4: clamped
      {-900, 10, 0, 2},                       // far outside: the nearest edge's cell
      {1e30F, -1e30F, 3, 0},
  };
  for (const Case& c : cases) {
    int x = -1;
    int z = -1;
    terrain.WorldToAlphamapCell({c.x, 0, c.z}, x, z);
    EXPECT_EQ(x, c.cellX) << c.x << "," << c.z;
    EXPECT_EQ(z, c.cellZ) << c.x << "," << c.z;
    const auto w = terrain.GetSplatWeights({c.x, 0, c.z});
    ASSERT_EQ(w.size(), 2U);
    EXPECT_FLOAT_EQ(w[0], static_cast<float>(c.cellX) / 10);
    EXPECT_FLOAT_EQ(w[1], static_cast<float>(c.cellZ) / 10);
  }
  EXPECT_EQ(terrain.terrainData().GetAlphamap(99, -5, 1), 0.0F);  // clamped to (3, 0): layer 1 weight 0 / 10
  EXPECT_EQ(terrain.terrainData().GetAlphamap(0, 0, 7), 0.0F);    // no such layer
}

TEST_F(PhysicsFixture, TerrainColliderMatchesSampleHeight) {
  Terrain& terrain = MakeTerrain();
  for (const Vector3 p : {Vector3{-50, 0, 0}, Vector3{0, 0, 13}, Vector3{33.3F, 0, -20}, Vector3{12.5F, 0, 37}}) {
    engine::RaycastHit hit;
    ASSERT_TRUE(world.Raycast(p + Vector3{0, 50, 0}, {0, -1, 0}, 100, hit)) << p.x;
    EXPECT_NEAR(hit.point.y, terrain.SampleHeight(p), 1e-3F) << p.x;
    EXPECT_NEAR(terrain.SampleHeight(p), (p.x + 50) / 10, 1e-3F) << p.x;
  }
  EXPECT_NEAR(terrain.SampleHeight({500, 0, 0}), 10, 1e-4F);  // beyond the edge: the edge's height
  EXPECT_EQ(world.RaycastAll({0, 50, 0}, {0, -1, 0}, 100).front().collider.get(),
            terrain.GetComponent<engine::TerrainCollider>());

  // New data: the ground follows at the next step.
  TerrainData flat = terrain.terrainData();
  flat.SetHeights(2, {0.3F, 0.3F, 0.3F, 0.3F});
  terrain.SetTerrainData(flat);
  Steps(1);
  engine::RaycastHit hit;
  ASSERT_TRUE(world.Raycast({10, 50, 10}, {0, -1, 0}, 100, hit));
  EXPECT_NEAR(hit.point.y, 3, 1e-3F);
}

TEST_F(PhysicsFixture, BoxComesToRestOnTheTerrain) {
  Terrain& terrain = MakeTerrain();
  engine::GameObject& go = engine::CreateGameObject("Crate");
  go.transform().SetPosition({0, 8, 0});
  go.AddComponent<engine::SphereCollider>(Vector3{0}, 0.5F);
  auto& rb = go.AddComponent<engine::Rigidbody>();
  rb.SetConstraints(engine::RigidbodyConstraints::FreezePositionX | engine::RigidbodyConstraints::FreezePositionZ);
  Steps(150);
  // On a 0.1 slope a 0.5 m ball touches at its normal: centre at 0.5 / cos(atan 0.1) above the surface.
  EXPECT_NEAR(rb.position().y, terrain.SampleHeight({0, 0, 0}) + 0.5F * std::sqrt(1.01F), 0.02F);
}

}  // namespace
}  // namespace physics_test
