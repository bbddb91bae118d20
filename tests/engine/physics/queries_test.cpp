/*
 * Puts simple shapes into a fresh physics world and checks what rays, sphere overlaps and bounds
 * report, and where falling bodies rest. The query tests ask without calling Steps first, so
 * queries must see new and moved colliders before any step has run. The two resting tests run 150
 * steps of 0.02 s, 3 s in all, before they read a pose or cast a ray.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::RaycastHit;
using engine::Rigidbody;
using engine::Vector3;

TEST_F(PhysicsFixture, RaycastReportsTheNearestHitWithItsSurface) {
  engine::BoxCollider& ground = Ground();
  engine::Assets::Put<engine::PhysicMaterial>(
      "PhysicMaterials/Grass", std::make_shared<engine::PhysicMaterial>(*engine::MakePhysicMaterial("Grass")));
  ground.material = engine::LoadPhysicMaterial("PhysicMaterials/Grass");
  EXPECT_EQ(ground.material, engine::LoadPhysicMaterial("PhysicMaterials/Grass"));  // one instance: grounds compare
  Rigidbody& box = Box({0, 0.5F, 3});

  RaycastHit hit;
  ASSERT_TRUE(world.Raycast({0, 5, 0}, {0, -1, 0}, 10, hit));
  EXPECT_NEAR(hit.point.y, 0, 1e-3F);
  EXPECT_NEAR(hit.distance, 5, 1e-3F);
  EXPECT_NEAR(hit.normal.y, 1, 1e-4F);
  EXPECT_EQ(hit.collider.get(), &ground);
  EXPECT_EQ(hit.rigidbody.get(), nullptr);
  ASSERT_TRUE(hit.material);
  EXPECT_EQ(hit.material->name, "Grass");
  EXPECT_EQ(hit.gameObject(), &ground.gameObject());
  EXPECT_EQ(hit.transform(), &ground.transform());

  // A body before the ground, with no step taken yet.
  ASSERT_TRUE(world.Raycast({0, 5, 3}, {0, -2, 0}, 10, hit));
  // The direction has length 2, yet the distance is 5 - 1 = 4: it counts metres along the ray, not
  // multiples of the direction given.
  EXPECT_NEAR(hit.distance, 4, 1e-3F);
  EXPECT_EQ(hit.rigidbody.get(), &box);
  // The same hit object held Grass a moment ago, so a cast must overwrite the material even when
  // the collider has none.
  EXPECT_EQ(hit.material, nullptr);

  EXPECT_FALSE(world.Raycast({0, 5, 0}, {0, -1, 0}, 4.9F));                           // too short
  EXPECT_FALSE(world.Raycast({0, 5, 0}, {0, 1, 0}, 100));                             // away from everything
  EXPECT_FALSE(world.Raycast({0, 5, 0}, {0, 0, 0}, 100));                             // no direction
  EXPECT_TRUE(world.Raycast({0, 5, 0}, {0, -1, 0}));                                  // endless
  EXPECT_FALSE(world.Raycast({0, 5, 0}, {0, -1, 0}, 10, ~engine::LayerMask::Of(0)));  // layer masked out

  // Exact on a large box too: a wheel reads its suspension length from this.
  engine::BoxCollider& plain = Ground(400);
  plain.transform().SetPosition({0, -10.5F, 0});  // its top at y = -10
  float worst = 0;
  float worstAll = 0;
  for (int i = 0; i < 200; ++i) {
    // Starts 0.3 to 0.6 m above the large box and well inside its 400 m width. The first ground's
    // underside is at y = -1, above these points, so a 1 m ray down can meet just the large box.
    const Vector3 hub{static_cast<float>(i % 20) * 9.7F - 90, -9.7F + static_cast<float>(i % 7) * 0.05F,
                      static_cast<float>(i / 20) * 8.3F - 40};
    ASSERT_TRUE(world.Raycast(hub, {0, -1, 0}, 1, hit));
    worst = std::max(worst, std::fabs(hit.distance - (hub.y + 10)));
    worstAll = std::max(worstAll, std::fabs(world.RaycastAll(hub, {0, -1, 0}, 1).front().distance - (hub.y + 10)));
  }
  EXPECT_LT(worst, 1e-4F);
  EXPECT_LT(worstAll, 1e-4F);

  // From inside the body: it is not hit from within, the ground below is.
  ASSERT_TRUE(world.Raycast({0, 0.5F, 3}, {0, -1, 0}, 10, hit));
  EXPECT_EQ(hit.rigidbody.get(), nullptr);
  EXPECT_NEAR(hit.distance, 0.5F, 1e-3F);
}

TEST_F(PhysicsFixture, RaycastAllListsEveryHitNearestFirstAndMaskSkipsLayers) {
  Ground();
  Rigidbody& low = Box({0, 0.5F, 0});
  Rigidbody& car = Box({0, 3, 0}, Vector3{1}, 1, engine::PhysicsWorld::kCarLayerA);
  // The tops lie at y = 3.5, 1 and 0, so the distances are 6.5, 9 and 10. The ground has no body,
  // which is how the last entry is told apart.
  const auto hits = world.RaycastAll({0, 10, 0}, {0, -1, 0}, 20);
  ASSERT_EQ(hits.size(), 3U);
  EXPECT_EQ(hits[0].rigidbody.get(), &car);
  EXPECT_EQ(hits[1].rigidbody.get(), &low);
  EXPECT_EQ(hits[2].rigidbody.get(), nullptr);
  EXPECT_TRUE(std::is_sorted(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.distance < b.distance; }));

  // What a wheel asks: the ground under it, ignoring cars.
  const std::uint32_t noCars = ~(engine::LayerMask::Of(engine::PhysicsWorld::kCarLayerA) |
                                 engine::LayerMask::Of(engine::PhysicsWorld::kCarLayerB));
  RaycastHit hit;
  // The car's top is nearer, but its layer bit is cleared in the mask, so the ray goes on to the
  // low box.
  ASSERT_TRUE(world.Raycast({0, 10, 0}, {0, -1, 0}, 20, hit, noCars));
  EXPECT_EQ(hit.rigidbody.get(), &low);
}

TEST_F(PhysicsFixture, RayHitOnAChildColliderNamesTheChildAndTheParentBody) {
  engine::GameObject& car = engine::CreateGameObject("Car");
  car.transform().SetPosition({0, 2, 0});
  engine::GameObject& bumper = engine::CreateGameObject("Bumper", &car.transform());
  bumper.transform().SetLocalPosition({0, 0, 2});
  auto& bumperBox = bumper.AddComponent<engine::BoxCollider>(Vector3{0}, Vector3{0.5F});
  car.AddComponent<engine::BoxCollider>(Vector3{0}, Vector3{1});
  auto& rb = car.AddComponent<Rigidbody>();
  RaycastHit hit;
  // The bumper's centre is at world (0, 2, 2) and its half size is 0.25, so its top is at 2.25.
  // The parent's own box ends at z = 0.5 and can't be what the ray meets.
  ASSERT_TRUE(world.Raycast({0, 5, 2}, {0, -1, 0}, 10, hit));
  EXPECT_EQ(hit.collider.get(), &bumperBox);
  EXPECT_EQ(hit.rigidbody.get(), &rb);
  EXPECT_NEAR(hit.point.y, 2.25F, 1e-3F);
  EXPECT_EQ(hit.transform(), &bumper.transform());
}

TEST_F(PhysicsFixture, OverlapSphereFindsWhatItTouches) {
  engine::BoxCollider& ground = Ground();
  Rigidbody& near = Box({0, 1, 0});
  Box({5, 1, 0});
  // The sphere reaches down to y = -0.4, and the far box starts 4.5 m away. Both lists are sorted
  // by address, so the test does not depend on the order of the results.
  auto found = world.OverlapSphere({0, 0.5F, 0}, 0.9F);  // into the ground and the near box
  std::sort(found.begin(), found.end());
  std::vector<engine::Collider*> expected{&ground, near.GetComponent<engine::BoxCollider>()};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(found, expected);
  EXPECT_TRUE(world.OverlapSphere({0, 20, 0}, 1).empty());
}

TEST_F(PhysicsFixture, BoundsFollowScaleRotationAndTheSimulatedPose) {
  engine::GameObject& go = engine::CreateGameObject("Plank");
  go.transform().SetPosition({1, 2, 3});
  go.transform().SetLocalScale({2, 1, 1});
  go.transform().SetEulerAngles({0, 90, 0});
  auto& box = go.AddComponent<engine::BoxCollider>(Vector3{0}, Vector3{2, 1, 1});
  const engine::Bounds b = box.bounds();
  EXPECT_NEAR(b.center.x, 1, 1e-3F);
  EXPECT_NEAR(b.size().z, 4, 0.01F);  // 2 m long, scaled by 2, turned onto z
  EXPECT_NEAR(b.size().x, 1, 0.01F);
  // Scale is 2 on x but 1 on y, and the sphere stays round: radius 0.5 x 2 = 1, so it is 2 high.
  auto& sphere = go.AddComponent<engine::SphereCollider>(Vector3{0}, 0.5F);
  EXPECT_NEAR(sphere.bounds().size().y, 2, 0.01F);  // radius takes the largest scale
}

TEST_F(PhysicsFixture, SphereAndCapsuleRestAtTheirSize) {
  Ground();
  engine::GameObject& ball = engine::CreateGameObject("Ball");
  ball.transform().SetPosition({0, 2, 0});
  ball.AddComponent<engine::SphereCollider>(Vector3{0}, 0.3F);
  ball.AddComponent<Rigidbody>();
  engine::GameObject& pill = engine::CreateGameObject("Pill");
  pill.transform().SetPosition({3, 2, 0});
  // Lying along x, the pill rests with its centre one radius up, at 0.25; upright it would be half
  // its length, 1.
  pill.AddComponent<engine::CapsuleCollider>(Vector3{0}, 0.25F, 2.0F, engine::CapsuleCollider::Direction::X);
  pill.AddComponent<Rigidbody>();
  Steps(150);
  EXPECT_NEAR(ball.transform().position().y, 0.3F, 0.02F);
  EXPECT_NEAR(pill.transform().position().y, 0.25F, 0.02F);
}

TEST_F(PhysicsFixture, ConvexMeshBodyLandsOnItsLowestCorner) {
  Ground();
  engine::GameObject& go = engine::CreateGameObject("Wedge");
  go.transform().SetPosition({0, 3, 0});
  const std::vector<Vector3> corners{{-1, -0.5F, -1}, {1, -0.5F, -1}, {-1, -0.5F, 1}, {1, -0.5F, 1}, {0, 0.5F, 0}};
  // The indices cover the four sloping sides; corners 0 to 3 mark out the base at y = -0.5, with
  // the apex at 0.5. Resting on y = 0 thus lifts the apex to 1.
  go.AddComponent<engine::MeshCollider>(corners, std::vector<std::uint32_t>{0, 1, 4, 1, 3, 4, 3, 2, 4, 2, 0, 4});
  go.AddComponent<Rigidbody>();
  Steps(150);
  RaycastHit hit;
  ASSERT_TRUE(world.Raycast({0, 5, 0}, {0, -1, 0}, 10, hit));
  EXPECT_NEAR(hit.point.y, 1.0F, 0.03F);  // the pyramid stands on its base, apex 1 m up
}

}  // namespace
}  // namespace physics_test
