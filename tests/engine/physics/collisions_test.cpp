/*
 * Checks which bodies collide, what the collision reports say and whether contacts hold at high
 * speed or across mesh edges. Reports are gathered by a listener component that the tests attach
 * to either side. Layer rules are tested by where bodies come to rest: a unit cube lying on the
 * ground has its centre at 0.5, so a height tells what it landed on or fell through. The last two
 * tests watch for tunnelling and for bumps, which a look at the final state alone could miss.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/collision.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::Collision;
using engine::Rigidbody;
using engine::Vector3;

// Stores a copy of each report in order of arrival, so the number of entries is the number of
// separate collisions.
class CollisionLog : public engine::Component, public engine::CollisionListener {
 public:
  std::vector<Collision> hits;
  void OnCollisionEnter(const Collision& c) override { hits.push_back(c); }
};

TEST_F(PhysicsFixture, CollisionIsReportedOnceWithPreSolveVelocityAndImpulseToBothSides) {
  engine::BoxCollider& ground = Ground();
  auto& groundLog = ground.gameObject().AddComponent<CollisionLog>();
  Rigidbody& ball = Box({0, 1.5F, 0}, Vector3{1}, 2);
  auto& ballLog = ball.gameObject().AddComponent<CollisionLog>();
  ball.SetUseGravity(false);
  ball.SetVelocity({0, -10, 0});
  Steps(100);  // hits, then rests pressed by nothing but keeps touching

  ASSERT_EQ(ballLog.hits.size(), 1U);
  const Collision& hit = ballLog.hits[0];
  // Relative velocity is the other side's minus one's own: 0 - (-10) = 10. It is taken before the
  // solver stops the ball; afterwards it would be near zero.
  EXPECT_NEAR(hit.relativeVelocity.y, 10, 1e-3F);  // the ground comes at the ball at 10 m/s
  EXPECT_NEAR(hit.impulse.y, 20, 2.0F);            // stops 2 kg from 10 m/s
  EXPECT_EQ(hit.collider.get(), &ground);
  EXPECT_EQ(hit.rigidbody.get(), nullptr);
  EXPECT_EQ(hit.gameObject(), &ground.gameObject());
  ASSERT_FALSE(hit.contacts.empty());
  EXPECT_NEAR(hit.contacts[0].normal.y, 1, 1e-3F);
  EXPECT_NEAR(hit.contacts[0].point.y, 0, 0.05F);
  EXPECT_EQ(hit.contacts[0].thisCollider.get(), ball.GetComponent<engine::BoxCollider>());

  ASSERT_EQ(groundLog.hits.size(), 1U);
  // The other side sees the same hit with the signs turned, so a listener can always read its
  // report from its own point of view.
  EXPECT_NEAR(groundLog.hits[0].relativeVelocity.y, -10, 1e-3F);
  EXPECT_NEAR(groundLog.hits[0].impulse.y, -hit.impulse.y, 1e-3F);
  EXPECT_EQ(groundLog.hits[0].rigidbody.get(), &ball);

  // Apart and back again is a new collision.
  ball.SetVelocity({0, 10, 0});
  // At 0.2 m a step the ball rises about 4 m, which ends the contact. The 30 steps down could
  // cover 6 m, enough to touch again.
  Steps(20);
  ball.SetVelocity({0, -10, 0});
  Steps(30);
  EXPECT_EQ(ballLog.hits.size(), 2U);
}

TEST_F(PhysicsFixture, CarLayersHitTheWorldButNeverEachOther) {
  Ground();
  Rigidbody& lower = Box({0, 0.5F, 0}, Vector3{1}, 1, engine::PhysicsWorld::kCarLayerA);
  Rigidbody& upper = Box({0, 3, 0}, Vector3{1}, 1, engine::PhysicsWorld::kCarLayerB);
  Rigidbody& same = Box({0, 6, 0}, Vector3{1}, 1, engine::PhysicsWorld::kCarLayerA);
  Rigidbody& crate = Box({0, 9, 0}, Vector3{1}, 1, 0);
  Steps(150);
  // The two cars above fall through the car below and rest on the ground inside it; the crate lands on the cars.
  EXPECT_NEAR(lower.position().y, 0.5F, 0.05F);
  EXPECT_NEAR(upper.position().y, 0.5F, 0.05F);
  EXPECT_NEAR(same.position().y, 0.5F, 0.05F);
  // On the cars the crate's centre is near 1.5, and on the ground it would be 0.5, so 1.3 tells
  // the two apart.
  EXPECT_GT(crate.position().y, 1.3F);

  EXPECT_TRUE(world.GetIgnoreLayerCollision(10, 11));
  // A layer can also ignore itself, as 11 does, while 3 shows that this is not so for every layer.
  EXPECT_TRUE(world.GetIgnoreLayerCollision(11, 11));
  EXPECT_FALSE(world.GetIgnoreLayerCollision(10, 0));
  EXPECT_FALSE(world.GetIgnoreLayerCollision(3, 3));
}

TEST_F(PhysicsFixture, IgnoringALayerPairLetsBodiesPassAndRestoringItStopsThem) {
  Ground();
  Rigidbody& ghost = Box({0, 3, 0}, Vector3{1}, 1, 5);
  world.IgnoreLayerCollision(5, 0, true);
  // 1.2 s of free fall is about 7 m, far past the ground at 0 from a start at 3.
  Steps(60);
  EXPECT_LT(ghost.position().y, -0.5F);  // through the ground
  world.IgnoreLayerCollision(5, 0, false);
  ghost.transform().SetPosition({0, 3, 0});
  // A teleport keeps the velocity, so the speed of the long fall has to be cleared by hand before
  // the drop is repeated.
  ghost.SetVelocity(Vector3{0});
  Steps(100);
  EXPECT_NEAR(ghost.position().y, 0.5F, 0.05F);
}

TEST_F(PhysicsFixture, FastBodiesStopAtAThinWall) {
  // A 0.5 m barrier, and bodies at 340 km/h (1.9 m a step) starting at every phase of a step before it.
  engine::GameObject& wall = engine::CreateGameObject("Barrier");
  wall.transform().SetPosition({0, 0, 0});
  wall.AddComponent<engine::BoxCollider>(Vector3{0}, Vector3{0.5F, 10, 80});
  const float speed = 340 / 3.6F;
  std::vector<Rigidbody*> bodies;
  float z = -18;
  for (float offset = 0; offset < 1.9F; offset += 0.19F) {
    // A small cube thinner than the barrier and a box the size of a car, so both extremes of
    // length against step are tried.
    for (const Vector3& size : {Vector3{0.2F}, Vector3{4.2F, 1.4F, 1.8F}}) {
      // Subtracting half the length puts the front face at -5 - offset whatever the size, so the
      // offset alone sets the phase. Each body gets its own z lane 2.5 m apart, wider than the
      // widest box, and all lanes stay within the wall's reach of 40 m either way.
      Rigidbody& rb = Box({-5 - size.x / 2 - offset, 0, z}, size, 1250);
      rb.SetUseGravity(false);
      rb.SetVelocity({speed, 0, 0});
      bodies.push_back(&rb);
      z += 2.5F;
    }
  }
  // Unstopped, a body would travel about 47 m in this time, so every one of them has long reached
  // the wall.
  Steps(25);
  for (Rigidbody* rb : bodies) {
    const float halfLength = rb->GetComponent<engine::BoxCollider>()->size().x / 2;
    // The wall's far face is at 0.25, so a front face short of 0.3 has not come through.
    EXPECT_LT(rb->position().x + halfLength, 0.3F) << "tunnelled from z " << rb->position().z;
  }
}

TEST_F(PhysicsFixture, BoxSlidesOverATriangleMeshWithoutCatchingOnItsInnerEdges) {
  // A flat grid of 1 m squares, two triangles each.
  std::vector<Vector3> vertices;
  std::vector<std::uint32_t> indices;
  const int n = 40;
  for (int z = 0; z <= n; ++z) {
    for (int x = 0; x <= n; ++x) vertices.push_back({static_cast<float>(x - n / 2), 0, static_cast<float>(z - 4)});
  }
  for (int z = 0; z < n; ++z) {
    for (int x = 0; x < n; ++x) {
      // Vertices lie in rows of 41, so the square at x 2, z 1 starts at 43 and the vertex above it
      // in z is 84. Its triangles are (43, 84, 44) and (44, 84, 85), both wound so that their
      // normals point up.
      const auto i = static_cast<std::uint32_t>(z * (n + 1) + x);
      const auto row = static_cast<std::uint32_t>(n + 1);
      indices.insert(indices.end(), {i, i + row, i + 1, i + 1, i + row, i + row + 1});
    }
  }
  engine::GameObject& floor = engine::CreateGameObject("Floor");
  auto& mesh = floor.AddComponent<engine::MeshCollider>(vertices, indices);
  mesh.material = engine::MakePhysicMaterial("Ice", 0, 0, 0);

  Rigidbody& box = Box({-15, 0.5F, 0}, {1, 0.5F, 1}, 100);
  // Half the height of 0.5 puts the underside exactly on the floor; Box was given 0.5, which would
  // leave a gap and a small drop.
  box.transform().SetPosition({-15, 0.25F, 0});
  box.GetComponent<engine::BoxCollider>()->material = engine::MakePhysicMaterial("Ice", 0, 0, 0);
  box.angularDrag = 0;
  // Lets the box settle first, so that the peaks measured below come from sliding alone.
  Steps(10);
  box.SetVelocity({15, 0, 0});
  float highest = 0;
  float fastestUp = 0;
  for (int i = 0; i < 100; ++i) {
    Steps(1);
    // Taken at every step, since a bump on an edge may be over within a few steps and leave no
    // trace at the end.
    highest = std::max(highest, box.position().y);
    fastestUp = std::max(fastestUp, box.velocity().y);
  }
  // 2 s at 15 m/s lead from -15 to about 15, over some thirty square borders and still short of
  // the floor's end at 20.
  EXPECT_GT(box.position().x, 10);
  // The centre rests at 0.25, so this allows a rise of 2 cm.
  EXPECT_LT(highest, 0.27F);
  EXPECT_LT(fastestUp, 0.1F);
}

}  // namespace
}  // namespace physics_test
