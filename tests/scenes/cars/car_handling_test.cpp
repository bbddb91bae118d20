// Every car, stock and with every part at its last level, on the drift preset: a held slide that scores without
// spinning; and the fastest car passes 300 km/h.
#include <gtest/gtest.h>

#include "car_fixture.h"
#include "cars/model/car_entities_holder.h"
#include "cars/model/tuning_components_holder.h"
#include "scenes/cars/car_look.h"

namespace {

using namespace Car::Management;
constexpr float kScoringAngle = 0.21F;

/// The rig of a car with its catalogue numbers turned into the controller's, as the car's configuring does it.
CarRigOptions RigFor(const std::string& id, bool upgraded) {
  const CarEntity& car = CarEntitiesHolder::Instance().GetCarEntity(id);
  const TuningComponentsHolder& parts = TuningComponentsHolder::Instance();
  const auto last = [](const auto& list) { return list.back(); };
  const float torque = upgraded ? last(parts.GetAllEngineTuningComponents())->torqueFactor : 0;
  const float speed = upgraded ? last(parts.GetAllTransmissionTuningComponents())->maxSpeedFactor : 0;
  const float brakes = upgraded ? last(parts.GetAllBrakesTuningComponents())->brakeTorqueFactor : 0;
  const float mass = upgraded ? last(parts.GetAllBodyTuningComponents())->massReduceFactor : 0;
  const auto& base = car.calculablePhysicsConfig;
  const auto& setUp = car.replaceableCarPhysicsConfig;
  CarRigOptions rig = CarLook::RigOptions(id);
  rig.mass = base.mass * (1 - mass);
  rig.maxEngineTorque = base.engineTorque * (1 + torque);
  rig.maxspeed = engine::Clamp(base.maxSpeed * (1 + speed), 150.0F, 340.0F);
  rig.brakeTorque = base.maxBrakeTorque * (1 + brakes);
  rig.track += 2 * setUp.rearWheelbaseWidth;  // the set-up's width moves each wheel out by that much
  rig.travel = setUp.rearSuspensionsDistance;
  rig.spring = setUp.rearSpring;
  rig.damper = setUp.rearDamping;
  rig.withEngineSound = false;
  rig.useDamage = false;
  return rig;
}

const char* const kCars[] = {"pipit", "kestrel", "tessera", "bruiser", "aurelle-gt", "vyrex"};

TEST(CarHandling, EveryCarHoldsADriftStockAndUpgraded) {
  for (const char* id : kCars) {
    for (bool upgraded : {false, true}) {
      car_testing::CarWorld world;
      world.AddGround(1500, 1500);
      const CarRigOptions rig = RigFor(id, upgraded);
      VehiclePhysics& car = world.SpawnCar(0, {0, rig.comHeight + 0.1F, 0}, rig);
      world.Run(0.5);
      world.AccelerateTo(car, 60);
      car.inputs.SetSteerInput(1);
      int frames = 0, scored = 0;
      float maxSlip = 0, minSpeed = 1e9F;
      world.Run(10, [&](double) {
        ++frames;
        if (std::fabs(car.CurrentDriftAngle()) >= kScoringAngle) ++scored;
        maxSlip = std::max(maxSlip, std::fabs(car_testing::BodySlipDegrees(car)));
        minSpeed = std::min(minSpeed, car.speed);
      });
      const float share = static_cast<float>(scored) / static_cast<float>(frames);
      const std::string what = std::string(id) + (upgraded ? " upgraded" : " stock");
      std::printf("%s: scores in %.0f %% of frames, body slip up to %.0f degrees, at least %.0f km/h\n", what.c_str(),
                  100 * share, maxSlip, minSpeed);
      EXPECT_GE(share, 0.75F) << what;
      EXPECT_LT(maxSlip, 75) << what << " spins";
      EXPECT_GT(minSpeed, 25) << what;
    }
  }
}

TEST(CarHandling, TheFastestCarPasses300) {
  car_testing::CarWorld world;
  world.AddGround(60, 8000, 3900);
  const CarRigOptions rig = RigFor("vyrex", true);
  VehiclePhysics& car = world.SpawnCar(0, {0, rig.comHeight + 0.1F, 0}, rig);
  world.Run(0.5);
  world.AccelerateTo(car, 300, 90);
  std::printf("vyrex upgraded: %.0f km/h after %.1f s\n", car.speed, world.time());
  EXPECT_GE(car.speed, 300);
}

}  // namespace
