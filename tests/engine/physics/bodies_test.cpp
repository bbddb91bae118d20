/*
 * Drives single bodies, compound bodies and joints through fixed steps of 0.02 s and compares the
 * outcome with values worked out by hand. The fixture supplies the world, the app and the helpers
 * that make a ground or a box and advance time. Most tests place bodies, step, act on them and
 * step again, since forces and transform writes take effect in the next step, while impulses and
 * velocity changes show at once. Gravity and drag are switched off where they would blur the
 * number under test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/physics/collision.h"
#include "engine/physics/joints.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::ForceMode;
using engine::Rigidbody;
using engine::Vector3;

TEST_F(PhysicsFixture, BoxFallsAndComesToRestOnTheGround) {
  Ground();
  Rigidbody& box = Box({0, 3, 0});
  // 20 steps are 0.4 s, in which free fall covers about 0.8 m and reaches about 3.9 m/s. The
  // bounds below are loose enough for small differences in integration.
  Steps(20);
  const float fallen = box.transform().position().y;
  EXPECT_LT(fallen, 2.8F);
  EXPECT_LT(box.velocity().y, -2.0F);
  // The remaining fall takes well under a second, which leaves most of these 2.6 s for settling. A
  // unit cube at rest has its centre at 0.5.
  Steps(130);
  EXPECT_NEAR(box.transform().position().y, 0.5F, 0.02F);
  EXPECT_NEAR(glm::length(box.velocity()), 0, 0.05F);
  EXPECT_NEAR(box.position().y, box.transform().position().y, 1e-5F);
}

TEST_F(PhysicsFixture, GravityPullsOnlyBodiesThatUseIt) {
  Rigidbody& falling = Box({0, 10, 0});
  Rigidbody& floating = Box({5, 10, 0});
  floating.SetUseGravity(false);
  Steps(1);
  world.SetGravity({0, -1.62F, 0});  // the moon
  Steps(10);
  // One step under the old gravity and ten under the new: -0.196 - 0.324 = -0.520 m/s. A change of
  // gravity must not touch speed already gained.
  EXPECT_NEAR(falling.velocity().y, -9.81F * kStep - 1.62F * 10 * kStep, 1e-3F);
  EXPECT_EQ(floating.velocity(), Vector3{0});
  EXPECT_NEAR(floating.position().y, 10, 1e-6F);
}

TEST_F(PhysicsFixture, ForceModesChangeVelocityAsTheirUnitsSay) {
  struct Case {
    ForceMode mode;
    float beforeStep;  // velocity change seen at once
    float afterStep;   // after one step of 0.02 s
    float pending;     // force waiting for the step, N
  };
  // A 2 kg body pushed with 10 along x.
  const Case cases[] = {
      {ForceMode::Force, 0, 0.1F, 10},
      {ForceMode::Acceleration, 0, 0.2F, 20},
      {ForceMode::Impulse, 5, 5, 0},
      {ForceMode::VelocityChange, 10, 10, 0},
  };
  float x = 0;
  for (const Case& c : cases) {
    // Moving x on by 5 for each case keeps the earlier boxes, which are still in the world, out of
    // the way.
    Rigidbody& rb = Box({x += 5, 10, 0}, Vector3{1}, 2);
    rb.SetUseGravity(false);
    rb.angularDrag = 0;
    Steps(1);
    rb.AddForce({10, 0, 0}, c.mode);
    EXPECT_NEAR(rb.velocity().x, c.beforeStep, 1e-5F) << static_cast<int>(c.mode);
    EXPECT_NEAR(rb.pendingForce().x, c.pending, 1e-5F) << static_cast<int>(c.mode);
    Steps(1);
    EXPECT_NEAR(rb.velocity().x, c.afterStep, 1e-4F) << static_cast<int>(c.mode);
    // A force lasts for one step and is then cleared; to keep pushing it must be added again
    // before each step.
    EXPECT_EQ(rb.pendingForce(), Vector3{0});
  }
}

TEST_F(PhysicsFixture, ForceAtAPointAboveTheCentreTipsTheBodyOver) {
  Rigidbody& rb = Box({0, 10, 0});
  rb.SetUseGravity(false);
  rb.AddForceAtPosition({1, 0, 0}, rb.worldCenterOfMass() + Vector3{0, 1, 0}, ForceMode::Impulse);
  // r x F = (0, 1, 0) x (1, 0, 0) = (0, 0, -1): about -z, with the box's inverse inertia (6 / (m a^2) = 6).
  EXPECT_NEAR(rb.angularVelocity().z, -6.0F, 1e-3F);
  EXPECT_NEAR(rb.velocity().x, 1.0F, 1e-5F);
  const Vector3 top = rb.GetPointVelocity(rb.worldCenterOfMass() + Vector3{0, 1, 0});
  // The point's velocity is v + w x r: 1 from the motion of the centre, and (0, 0, -6) x (0, 1, 0)
  // = (6, 0, 0) from the spin. No step has run, so the impulse took effect at once.
  EXPECT_NEAR(top.x, 1 + 6, 1e-3F);
}

TEST_F(PhysicsFixture, DragIsARatePerSecondThatMayExceedOne) {
  Rigidbody& rb = Box({0, 10, 0});
  rb.SetUseGravity(false);
  rb.drag = 5;
  rb.angularDrag = 20;
  Steps(1);
  rb.SetVelocity({10, 0, 0});
  rb.SetAngularVelocity({0, 2, 0});
  Steps(1);
  // Each step divides the speed by 1 + drag * dt: 10 / (1 + 5 * 0.02) = 9.09, and the spin by 1 +
  // 20 * 0.02. Multiplying by 1 - drag * dt would give 9 instead, and would reverse the motion
  // once drag passed 50.
  EXPECT_NEAR(rb.velocity().x, 10 / 1.1F, 1e-4F);
  EXPECT_NEAR(rb.angularVelocity().y, 2 / 1.4F, 1e-4F);
  Steps(49);
  // Fifty divisions in all, counting the step above: 10 / 117.4 is about 0.085.
  EXPECT_NEAR(rb.velocity().x, 10 / std::pow(1.1F, 50.0F), 1e-4F);
  EXPECT_GT(rb.velocity().x, 0);  // slows, never turns back
}

TEST_F(PhysicsFixture, MaxAngularVelocityCapsSpin) {
  Rigidbody& rb = Box({0, 10, 0});
  rb.SetUseGravity(false);
  rb.angularDrag = 0;
  rb.maxAngularVelocity = 3;
  rb.SetAngularVelocity({0, 50, 0});
  Steps(1);
  EXPECT_NEAR(glm::length(rb.angularVelocity()), 3, 1e-3F);
}

TEST_F(PhysicsFixture, WritingTheTransformTeleportsTheBodyAndKeepsItsVelocity) {
  Ground();
  Rigidbody& rb = Box({0, 5, 0});
  Steps(10);
  // Read before the move, as the expected values below build on the speed the fall had reached.
  const Vector3 v = rb.velocity();
  rb.transform().SetPosition({7, 20, -3});
  Steps(1);
  EXPECT_NEAR(rb.position().x, 7, 1e-4F);
  EXPECT_NEAR(rb.position().z, -3, 1e-4F);
  // Gravity is added to the velocity first, and the new velocity then moves the body. With v.y
  // near -1.96 this gives 20 - 2.16 * 0.02, about 19.957.
  EXPECT_NEAR(rb.position().y, 20 + (v.y - 9.81F * kStep) * kStep, 1e-3F);
  EXPECT_NEAR(rb.velocity().y, v.y - 9.81F * kStep, 1e-3F);
  EXPECT_EQ(rb.transform().position(), rb.position());
}

TEST_F(PhysicsFixture, InterpolatingBodiesAreDrawnBetweenTheirLastTwoSteps) {
  Rigidbody& rb = Box({0, 10, 0});
  rb.SetUseGravity(false);
  rb.drag = 0;
  rb.interpolation = true;
  rb.SetVelocity({10, 0, 0});
  // Frames of 1/60 s against steps of 1/50 s: the clock sits between steps most of the time.
  int checked = 0;
  for (int frame = 0; frame < 30; ++frame) {
    app.RunFrame(1.0 / 60.0);
    const float alpha = app.time().interpolation;
    const float simulated = rb.position().x;
    // One step covers 0.2 m. At alpha 0.25 the drawn pose is 0.2 * 0.75 = 0.15 m behind the
    // simulated one, and at alpha 1 it would catch up.
    const float expected = simulated - 10 * kStep * (1 - alpha);  // one step behind, then blended forward
    // Blending needs two finished steps, so the first frames have nothing to compare.
    if (world.stepCount() < 2) continue;
    EXPECT_NEAR(rb.transform().position().x, expected, 1e-3F) << frame;
    ++checked;
  }
  // Guards against a loop that skips every frame and so passes without checking anything.
  EXPECT_GT(checked, 20);
  // The blended pose is only for drawing: the next step starts from the simulated pose.
  const float before = rb.position().x;
  Steps(1);
  EXPECT_NEAR(rb.position().x, before + 10 * kStep, 1e-3F);
}

/// Notes when FixedUpdate runs, so the step callbacks' place in the step can be checked.
class StepRecorder : public engine::Component {
 public:
  // Not owned. It must be set before the first FixedUpdate, which uses it without a null check.
  std::vector<std::string>* log = nullptr;

 protected:
  void FixedUpdate() override { log->push_back("FixedUpdate"); }
};

TEST_F(PhysicsFixture, StepCallbacksRunAfterFixedUpdateBeforeTheSolverAndEndWithTheirOwner) {
  Rigidbody& rb = Box({0, 10, 0});
  rb.SetUseGravity(false);
  std::vector<std::string> log;
  engine::GameObject& owner = engine::CreateGameObject("Wheel");
  owner.AddComponent<StepRecorder>().log = &log;
  // The callback holds log and rb by reference and stays registered until its owner is destroyed,
  // so both have to live at least that long.
  world.AddStepCallback(owner, [&](float dt) {
    log.push_back("callback");
    EXPECT_FLOAT_EQ(dt, kStep);
    rb.ApplyImpulse({1, 0, 0}, {0, 0, 0});  // handed over before the solver moves the body
  });
  const float x0 = rb.position().x;
  Steps(1);
  EXPECT_EQ(log, (std::vector<std::string>{"FixedUpdate", "callback"}));
  // An impulse of 1 on a 1 kg body gives 1 m/s, or 0.02 m in this very step. Had the callback run
  // after the solver, the body would not have moved yet.
  EXPECT_NEAR(rb.position().x - x0, 1 * kStep, 1e-4F);

  engine::Destroy(owner);
  app.RunFrame(0);  // destruction lands at the end of the frame
  // Cleared only after the frame that destroys the owner, so that nothing noted up to then counts
  // against the check.
  log.clear();
  Steps(2);
  EXPECT_TRUE(log.empty());
}

TEST_F(PhysicsFixture, KinematicBodyFollowsMovePositionWithVelocityAndPushesOthers) {
  Ground();
  Rigidbody& pusher = Box({-2, 0.5F, 0});
  pusher.SetIsKinematic(true);
  Rigidbody& crate = Box({0, 0.5F, 0});
  Steps(5);
  for (int i = 1; i <= 50; ++i) {
    // The target moves on by 0.05 m per step, which the body must report as 0.05 / 0.02 = 2.5 m/s.
    // The last target is -2 + 2.5 = 0.5.
    pusher.MovePosition({-2 + 0.05F * static_cast<float>(i), 0.5F, 0});
    Steps(1);
  }
  EXPECT_NEAR(pusher.position().x, 0.5F, 1e-4F);
  EXPECT_NEAR(pusher.velocity().x, 0.05F / kStep, 1e-2F);
  // The pusher's front face ends at x 1.0, so a crate kept ahead of it has its centre near 1.5 or
  // beyond.
  EXPECT_GT(crate.position().x, 1.3F);  // shoved along, not passed through
}

// Keeps a copy of every enter report, so a test can read them after the steps are over.
class ContactLog : public engine::Component, public engine::CollisionListener {
 public:
  std::vector<engine::Collision> hits;
  void OnCollisionEnter(const engine::Collision& c) override { hits.push_back(c); }
};

TEST_F(PhysicsFixture, ChildCollidersJoinTheParentBodyWhateverTheOrderTheyAppear) {
  Ground();
  engine::GameObject& car = engine::CreateGameObject("Dumbbell");
  car.transform().SetPosition({0, 3, 0});
  for (float side : {-1.5F, 1.5F}) {
    engine::GameObject& end = engine::CreateGameObject("End", &car.transform());
    end.transform().SetLocalPosition({side, 0, 0});
    end.AddComponent<engine::BoxCollider>(Vector3{0}, Vector3{1});
  }
  app.RunFrame(kStep);  // the ends are static geometry for one step
  // Added last on purpose: the children's colliders already exist and have to move from static
  // geometry to this body.
  auto& rb = car.AddComponent<Rigidbody>();
  rb.SetMass(10);
  auto& log = car.AddComponent<ContactLog>();
  Steps(150);
  // One report for the pair, its contacts naming the end that touched.
  ASSERT_EQ(log.hits.size(), 1U);
  ASSERT_FALSE(log.hits[0].contacts.empty());
  for (const engine::ContactPoint& cp : log.hits[0].contacts) {
    const engine::Collider* end = cp.thisCollider.get();
    ASSERT_NE(end, nullptr);
    // The car stays centred on x 0, so a positive product means the contact lies on the same side
    // as the end it names. The end at -1.5 with a contact at -1.2 gives 1.8.
    EXPECT_GT(end->transform().localPosition().x * cp.point.x, 0) << "contact at x " << cp.point.x;
  }
  // Resting on both ends, 0.5 m above the ground, its centre of mass between them.
  EXPECT_NEAR(car.transform().position().y, 0.5F, 0.02F);
  EXPECT_NEAR(rb.centerOfMass().x, 0, 1e-4F);
  // Each cube adds m / 6 about its own centre and m * 1.5² for its distance from the axis, in all
  // 10 * 2.417 = 24.17.
  EXPECT_NEAR(rb.inertiaTensor().y, 10 * (1.0F / 6 + 1.5F * 1.5F), 1e-2F);       // two cubes, parallel axes
  EXPECT_NEAR(engine::DeltaAngle(car.transform().eulerAngles().z, 0), 0, 0.5F);  // level
  EXPECT_EQ(car.GetComponentsInChildren<engine::BoxCollider>()[0]->attachedRigidbody(), &rb);
}

TEST_F(PhysicsFixture, APartComingOffAMovingBodyLeavesTheRestWhereItWas) {
  engine::GameObject& car = engine::CreateGameObject("Car");
  car.transform().SetPosition({0, 10, 0});
  car.AddComponent<engine::BoxCollider>(Vector3{0}, Vector3{2, 1, 4});
  engine::GameObject& spoiler = engine::CreateGameObject("Spoiler", &car.transform());
  spoiler.transform().SetLocalPosition({0, 1, -2});
  spoiler.transform().SetLocalEulerAngles({0, 30, 0});  // tilts the principal axes of the whole
  spoiler.AddComponent<engine::BoxCollider>(Vector3{0}, Vector3{3, 0.2F, 0.5F});
  auto& rb = car.AddComponent<Rigidbody>();
  rb.SetUseGravity(false);
  rb.angularDrag = 0;
  rb.SetVelocity({0, 0, 20});
  Steps(5);
  const Vector3 before = car.transform().position();
  const engine::Quaternion turn = car.transform().rotation();
  spoiler.transform().SetParent(nullptr);  // off the car: it stays behind as static geometry
  Steps(1);
  // One step at 20 m/s is 0.4 m along z. Losing the spoiler shifts the centre of mass, and the
  // body's origin must not jump along with it.
  EXPECT_NEAR(glm::length(car.transform().position() - (before + Vector3{0, 0, 20 * kStep})), 0, 0.01F);
  EXPECT_LT(engine::Angle(car.transform().rotation(), turn), 0.5F);
  EXPECT_NEAR(glm::length(rb.centerOfMass()), 0, 1e-3F);  // the body alone again
  EXPECT_EQ(spoiler.GetComponent<engine::BoxCollider>()->attachedRigidbody(), nullptr);
}

TEST_F(PhysicsFixture, CentreOfMassCanBeMovedWithoutMovingTheBody) {
  Rigidbody& rb = Box({0, 10, 0}, {2, 1, 4});
  rb.SetUseGravity(false);
  Steps(1);
  rb.SetCenterOfMass({0, -0.4F, 0.2F});
  Steps(1);
  EXPECT_NEAR(rb.position().y, 10, 1e-4F);
  // The offset is local to the body, which is not rotated here, so the world point is 10 - 0.4 =
  // 9.6. Only the mass centre moves; the body's own position stays at 10.
  EXPECT_NEAR(rb.worldCenterOfMass().y, 9.6F, 1e-4F);
  EXPECT_NEAR(rb.worldCenterOfMass().z, 0.2F, 1e-4F);
}

TEST_F(PhysicsFixture, FixedJointHoldsUntilItsBreakForceIsPassed) {
  Rigidbody& part = Box({0, 5, 0}, Vector3{1}, 10);
  // No other body is named, so the joint holds the part to the world, as the 50 steps without a
  // ground show.
  auto& joint = part.gameObject().AddComponent<engine::FixedJoint>();
  joint.breakForce = 1000;  // holds 10 kg against gravity (98 N)
  int breaks = 0;
  float breakingForce = 0;
  joint.onJointBreak.Add([&](float f) {
    ++breaks;
    breakingForce = f;
  });
  Steps(50);
  EXPECT_NEAR(part.position().y, 5, 0.01F);
  EXPECT_FALSE(joint.broken());

  // Together with the weight the joint would have to carry about 5100 N, far over its limit of
  // 1000.
  part.AddForce({0, -5000, 0});
  Steps(50);
  EXPECT_TRUE(joint.broken());
  EXPECT_EQ(breaks, 1);
  // The callback gets the force at which the joint gave way, close to its limit, not the full load
  // put on it.
  EXPECT_NEAR(breakingForce, 1000, 1);
  EXPECT_LT(part.position().y, 2);  // falls once free
}

TEST_F(PhysicsFixture, HingeJointTurnsAboutItsAxisOnly) {
  Rigidbody& door = Box({0, 5, 0}, {1, 2, 0.1F}, 5);
  door.SetUseGravity(false);
  auto& hinge = door.gameObject().AddComponent<engine::HingeJoint>();
  hinge.axis = {0, 1, 0};
  // Given in the door's local space: half its 1 m width to the left of the centre, so the axis
  // runs along one edge.
  hinge.anchor = {-0.5F, 0, 0};
  Steps(1);
  // Pushes at the opposite edge, 1 m from the hinge. On a free body this impulse would also carry
  // the centre away, so the hinge has to hold against it.
  door.AddForceAtPosition({0, 0, 20}, {0.5F, 5, 0}, ForceMode::Impulse);
  Steps(20);
  EXPECT_GT(std::fabs(hinge.angle()), 10);
  // The hinge side stays put.
  const Vector3 hingePoint = door.transform().TransformPoint({-0.5F, 0, 0});
  EXPECT_NEAR(glm::length(hingePoint - Vector3{-0.5F, 5, 0}), 0, 0.02F);
}

}  // namespace
}  // namespace physics_test

namespace physics_test {
namespace {

TEST_F(PhysicsFixture, ValuesThatAreNotFiniteAreRefusedAndTheBodyKeepsGoing) {
  Rigidbody& rb = Box({0, 10, 0});
  rb.SetUseGravity(false);
  rb.SetVelocity({1, 0, 0});
  Steps(1);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // Every call here has at least one bad component and must be dropped whole, leaving the velocity
  // of 1 m/s along x set above.
  rb.AddForce({nan, 0, 0});
  rb.AddForce({0, inf, 0}, ForceMode::Impulse);
  rb.AddTorque({0, 0, nan}, ForceMode::VelocityChange);
  rb.ApplyImpulse({0, 0, 0}, {inf, 0, 0});
  rb.SetVelocity({nan, nan, nan});
  rb.MovePosition({0, inf, 0});
  rb.transform().SetPosition({nan, 0, 0});
  Steps(5);
  EXPECT_TRUE(engine::IsFinite(rb.position()));
  EXPECT_TRUE(engine::IsFinite(rb.transform().position()));
  EXPECT_NEAR(rb.velocity().x, 1, 1e-3F);
  EXPECT_NEAR(glm::length(rb.angularVelocity()), 0, 1e-6F);

  // A body placed nowhere waits outside the simulation until it is placed somewhere.
  Rigidbody& lost = Box({nan, 0, 0});
  Steps(2);
  // The ray runs down from y 20 to -10 at x 5, clear of the first body, so a hit could only come
  // from the unplaced one.
  EXPECT_FALSE(world.Raycast({5, 20, 0}, {0, -1, 0}, 30));
  // A finite position is enough to bring the body in at the next step; nothing has to be created
  // again.
  lost.transform().SetPosition({5, 3, 0});
  Steps(1);
  engine::RaycastHit hit;
  ASSERT_TRUE(world.Raycast({5, 20, 0}, {0, -1, 0}, 30, hit));
  EXPECT_EQ(hit.rigidbody.get(), &lost);
}

}  // namespace
}  // namespace physics_test
