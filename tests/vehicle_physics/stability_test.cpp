// The car at rest on a slope, into a barrier at 340 km/h, at 300 km/h over a triangle mesh, and under ten minutes
// of random input.
#include <gtest/gtest.h>

#include "car_fixture.h"
#include "engine/core/random.h"
#include "vehicle_physics/vehicle_physics_wheel_collider.h"
#include "vehicle_physics/wheel_collider.h"

using car_testing::CarWorld;

TEST(Stability, ParkedOnTenDegreesItHoldsAtEveryCornerOfTheSuspensionRange) {
  struct Corner {
    float spring, damper;
  };
  // Each combination of the two springs and two dampers gets its own world, so no car starts from
  // another's settled state.
  for (const Corner c : {Corner{25000, 500}, Corner{25000, 3500}, Corner{100000, 500}, Corner{100000, 3500}}) {
    CarWorld world;
    world.AddSlope(10);
    // Pitched by the slope's ten degrees, so the car drops on with its body in line with the
    // surface.
    VehiclePhysics& car = world.SpawnCar(0, {0, 1.2F, 0}, {}, engine::Euler(-10, 0, 0));
    car.SetFrontSuspensionSpring(c.spring);
    car.SetRearSuspensionSpring(c.spring);
    car.SetFrontSuspensionDamping(c.damper);
    car.SetRearSuspensionDamping(c.damper);
    car.inputs.SetHandbrakeInput(1);
    world.Run(3);  // lands and settles
    // Taken after settling, so the drop from the spawn height is not counted as creep. The limit
    // of 0.01 m over 10 s allows an average of 1 mm/s.
    const engine::Vector3 start = car.transform().position();
    world.Run(10);
    const float moved = glm::length(car.transform().position() - start);
    std::printf("spring %.0f, damper %.0f: moved %.2f mm in 10 s\n", c.spring, c.damper, moved * 1000);
    EXPECT_LT(moved, 0.01F) << "spring " << c.spring << ", damper " << c.damper;
  }
}

TEST(Stability, ABarrierStopsTheCarAt340) {
  CarWorld world;
  world.AddGround(200, 400);
  world.AddBarrier(60, 1.0F);
  VehiclePhysics& car = world.SpawnCar(0, {0, 0.45F, 0});
  world.Run(1);
  // 340 / 3.6 is about 94.4 m/s. In 1/60 s that is about 1.6 m, more than the barrier's 1 m, so a
  // test of end positions alone could let the car tunnel through.
  car.rigid->SetVelocity({0, 0, 340 / 3.6F});
  float furthest = 0;
  // The maximum is kept because a car that bounced back would hide how far it got. The 2 m added
  // for the nose appears only in the printout; the checks use the car's own position.
  world.Run(3, [&](double) { furthest = std::max(furthest, car.transform().position().z); });
  std::printf("340 km/h into a 1 m barrier at z = 60: nose reached z = %.2f, car ended at z = %.2f\n", furthest + 2.0F,
              car.transform().position().z);
  EXPECT_LT(furthest, 60.0F);
  EXPECT_LT(car.transform().position().z, 60.0F);
}

TEST(Stability, AFastCarRunsStraightAt300OverMeshEdges) {
  CarWorld world;
  world.AddGround(80, 8000, 3800);
  CarRigOptions fast;
  fast.maxEngineTorque = 650;
  fast.maxspeed = 330;
  VehiclePhysics& car = world.SpawnCar(1, {0, 0.6F, 0}, fast);
  world.Run(1);
  car.inputs.SetThrottleInput(1);
  // The check on took below requires the car to get there before the 60 s limit.
  const double took = world.RunUntil([&] { return car.speed >= 300; }, 60);
  float maxVertical = 0, maxYawRate = 0;
  // Heading and position are read at speed, so whatever the car wandered while accelerating does
  // not count against the five measured seconds.
  const float startYaw = car.transform().eulerAngles().y;
  const float startX = car.transform().position().x;
  world.Run(5, [&](double) {
    maxVertical = std::max(maxVertical, std::fabs(car.rigid->velocity().y));
    maxYawRate = std::max(maxYawRate, std::fabs(car.rigid->angularVelocity().y));
  });
  // DeltaAngle takes the short way round: from 359.9 to 0.1 degrees is 0.2, where plain
  // subtraction would give 359.8.
  const float turned = std::fabs(engine::DeltaAngle(startYaw, car.transform().eulerAngles().y));
  const float sideways = std::fabs(car.transform().position().x - startX);
  std::printf(
      "fast car: 300 km/h after %.1f s; then 5 s at %.0f km/h: vertical speed up to %.3f m/s, yaw rate up to "
      "%.4f rad/s, turned %.3f degrees, %.2f m sideways\n",
      took, car.speed, maxVertical, maxYawRate, turned, sideways);
  EXPECT_LT(took, 60);
  EXPECT_LT(maxVertical, 0.3F) << "caught on a mesh edge";
  EXPECT_LT(maxYawRate, 0.05F);
  EXPECT_LT(turned, 0.5F);
  EXPECT_LT(sideways, 1.0F);
}

TEST(Stability, TenMinutesOfRandomInputStayFinite) {
  CarWorld world;
  world.AddGround(600, 600);
  for (float z : {-250.0F, 250.0F}) world.AddBarrier(z, 2.0F);
  VehiclePhysics& car = world.SpawnCar(0);
  // The fixed seed makes the sequence of draws repeatable, so a failure can be run again.
  engine::Random random(7);
  bool finite = true;
  double next = 0;
  world.Run(600, [&](double t) {
    // next starts at 0, so the first call already draws inputs; each set is then held for 0.2 to
    // 1.5 s.
    if (t >= next) {
      next = t + random.Range(0.2F, 1.5F);
      // The ranges reach past 0 to 1 for the pedals and past -1 to 1 for steering, so out-of-range
      // requests are part of the test.
      car.inputs.SetThrottleInput(random.Range(-0.5F, 1.5F));
      car.inputs.SetBrakeInput(random.Range(-1.0F, 1.2F));
      car.inputs.SetSteerInput(random.Range(-1.5F, 1.5F));
      car.inputs.SetHandbrakeInput(random.Range(0, 4) == 0 ? 1.0F : 0.0F);
      if (random.Range(0, 10) == 0) car.SetBehavior(car);
      // Keep it in the arena: turn it round near the edges.
      const engine::Vector3 p = car.transform().position();
      // Checked only when new inputs are drawn, so the car can run on for up to about 1.5 s: at 30
      // m/s that is 45 m, from z = 200 to 245, just short of the barrier at 250. The reset leaves
      // rotation and spin alone.
      if (std::fabs(p.x) > 250 || std::fabs(p.z) > 200) {
        car.transform().SetPosition({0, 1, 0});
        car.rigid->SetVelocity(engine::Vector3(0));
      }
    }
    // Once false it stays false, so a single bad frame fails the test even if a later reset brings
    // the values back to normal.
    finite = finite && engine::IsFinite(car.transform().position()) && engine::IsFinite(car.rigid->velocity()) &&
             std::isfinite(car.engineRPM) && std::isfinite(car.speed) && std::isfinite(car.CurrentClutchInput());
    for (VehiclePhysicsWheelCollider* w : car.allWheelColliders) {
      finite = finite && std::isfinite(w->wheelCollider().rpm()) && std::isfinite(w->wheelHit.sidewaysSlip) &&
               std::isfinite(w->totalSlip);
    }
  });
  std::printf("after 10 minutes of random input: at (%.1f, %.1f, %.1f), %.1f km/h, rpm %.0f\n",
              car.transform().position().x, car.transform().position().y, car.transform().position().z, car.speed,
              car.engineRPM);
  EXPECT_TRUE(finite);
}
