// The starter car on flat ground: ride height, launch, top speed, braking, reverse and manual shifts.
#include <gtest/gtest.h>

#include "car_fixture.h"
#include "vehicle_physics/vehicle_physics_settings.h"

using car_testing::CarWorld;

TEST(StraightLine, SettlesOnItsWheels) {
  CarWorld world;
  world.AddGround();
  VehiclePhysics& car = world.SpawnCar(0);
  // Gives the suspension three simulated seconds to come to rest, so the height and speed below
  // are settled values and not a moment of the bounce.
  world.Run(3);
  const float y = car.transform().position().y;
  std::printf("rest height of the centre of mass: %.3f m\n", y);
  EXPECT_NEAR(y, 0.43F, 0.02F);
  EXPECT_LT(car.speed, 0.1F);
  EXPECT_TRUE(car.IsGrounded());
}

TEST(StraightLine, AcceleratesThroughTheGearsToTopSpeed) {
  CarWorld world;
  world.AddGround(60, 5000, 2300);
  VehiclePhysics& car = world.SpawnCar(0);
  world.Run(1);
  car.inputs.SetThrottleInput(1);
  // The throttle is already down when this run starts, so its result is the 0-100 time without the
  // settling second before it.
  const double to100 = world.RunUntil([&] { return car.speed >= 100; }, 20);
  // Seeded from the current gear because the car may already have shifted up on the way to 100;
  // the running maximum then survives any later downshift.
  int highestGear = car.currentGear;
  float topSpeed = 0;
  world.Run(70, [&](double) {
    highestGear = std::max(highestGear, car.currentGear);
    topSpeed = std::max(topSpeed, car.speed);
  });
  // Position is read as displacement, which holds only while the car spawns at x = 0 facing along
  // +z.
  const float drift = std::fabs(car.transform().position().x);
  const float distance = car.transform().position().z;
  std::printf("0-100 km/h: %.2f s; top speed %.1f km/h in gear %d; %.0f m run, sideways drift %.2f m\n", to100,
              topSpeed, highestGear + 1, distance, drift);
  EXPECT_GE(to100, 5.0);
  EXPECT_LE(to100, 8.0);
  // Gears count from zero: with five gears the last index is 4, which the line above prints as 5.
  EXPECT_EQ(highestGear, static_cast<int>(car.gears.size()) - 1);
  EXPECT_GT(topSpeed, 0.9F * car.maxspeed);
  EXPECT_LT(topSpeed, car.maxspeed + 5);
  EXPECT_LT(drift, 1.0F);
}

TEST(StraightLine, StopsFrom100Within45MetresInBothPresets) {
  for (int preset : {0, 1}) {
    CarWorld world;
    world.AddGround();
    VehiclePhysics& car = world.SpawnCar(preset);
    world.Run(1);
    // Aims 1 km/h over the mark so the car is still at 100 or more when braking starts. The ASSERT
    // below leaves the whole test if it is not, skipping any remaining preset.
    world.AccelerateTo(car, 101);
    ASSERT_GE(car.speed, 100) << "preset " << preset;
    car.inputs.SetThrottleInput(0);
    car.inputs.SetBrakeInput(1);
    const float startZ = car.transform().position().z;
    // A brake held at rest engages reverse, so the run also ends once forward speed turns
    // negative; otherwise the car could back up and shorten the measured distance.
    const double took = world.RunUntil([&] { return car.speed < 0.5F || car_testing::ForwardSpeed(car) < 0; }, 10);
    const float distance = car.transform().position().z - startZ;
    std::printf("preset %d: 100-0 km/h in %.1f m, %.2f s\n", preset, distance, took);
    EXPECT_LT(distance, 45.0F) << "preset " << preset;
    EXPECT_LT(std::fabs(car_testing::BodySlipDegrees(car)), 10) << "preset " << preset;
  }
}

TEST(StraightLine, HoldingTheBrakeAtRestReversesAndTheThrottleBrings1stBack) {
  CarWorld world;
  world.AddGround();
  VehiclePhysics& car = world.SpawnCar(0);
  world.Run(1);
  car.inputs.SetBrakeInput(1);
  world.Run(4);
  std::printf("after 4 s of brake: direction %d, speed %.1f km/h, z %.2f m\n", car.direction, car.speed,
              car.transform().position().z);
  EXPECT_EQ(car.direction, -1);
  EXPECT_LT(car_testing::ForwardSpeed(car), -2.0F);
  car.inputs.SetBrakeInput(0);
  car.inputs.SetThrottleInput(1);  // brakes while reversing
  // Stops waiting just short of standstill, then releases the throttle, so first gear has to come
  // back without the pedal held.
  world.RunUntil([&] { return car_testing::ForwardSpeed(car) > -0.5F; }, 5);
  car.inputs.SetThrottleInput(0);
  world.Run(1);
  EXPECT_EQ(car.direction, 1);
  EXPECT_EQ(car.currentGear, 0);
}

TEST(StraightLine, ManualShiftsChangeGearAfterTheDelay) {
  CarWorld world;
  world.AddGround();
  GlobalVehiclePhysicsSettings::Instance()->useAutomaticGear = false;
  VehiclePhysics& car = world.SpawnCar(0);
  world.Run(1);
  car.inputs.SetThrottleInput(1);
  world.Run(2);
  car.GearShiftUp();
  EXPECT_TRUE(car.changingGear);
  // Long enough for the held throttle to be processed, yet short enough that the gear change is
  // still under way.
  world.Run(1.0 / 60);
  EXPECT_EQ(car.CurrentThrottleInput(), 0) << "no throttle during a change";
  // Half a second has to outlast the shift delay; a longer delay would fail the gear checks here
  // and after the later shifts.
  world.Run(0.5);
  EXPECT_EQ(car.currentGear, 1);
  EXPECT_FALSE(car.changingGear);
  car.GearShiftUp();
  world.Run(0.5);
  EXPECT_EQ(car.currentGear, 2);
  world.Run(3);
  EXPECT_EQ(car.currentGear, 2) << "the automatic box is off";
  // Read before the downshift, so the printed figure belongs to index 2, the third gear.
  const float speed = car.speed;
  car.GearShiftDown();
  world.Run(0.5);
  EXPECT_EQ(car.currentGear, 1);
  std::printf("manual: third gear reached %.0f km/h\n", speed);
}
