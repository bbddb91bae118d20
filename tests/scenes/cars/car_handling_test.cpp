// Every car, stock and with every part at its last level, on the drift preset: a held slide that scores without
// spinning; and the fastest car passes 300 km/h, on flat ground and on the desert route's long straight.
#include <gtest/gtest.h>

#include "car_fixture.h"
#include "cars/model/car_entities_holder.h"
#include "cars/model/tuning_components_holder.h"
#include "place_fixture.h"
#include "scenes/cars/car_look.h"
#include "scenes/locations/places.h"
#include "scenes/locations/road_builder.h"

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

/// The longest stretch of a lap line that keeps within a degree of one heading: where it starts and how long it is
/// (m).
std::pair<float, float> LongestStraight(const places_testing::LapLine& lap) {
  std::pair<float, float> best{0, 0};
  for (float start = 0; start < lap.length; start += 10) {
    float end = start;
    while (end < start + lap.length && places_testing::TurnAhead(lap, start, 0, end - start) < 1) end += 2;
    if (end - start > best.second) best = {start, end - start};
  }
  return best;
}

TEST(CarHandling, TheFastestCarPasses300OnTheDesertStraight) {
  car_testing::CarWorld world;
  places_testing::LoadPlace(world.app(), Scenes::Locations::kDesertRouteScene);
  const Scenes::Locations::RoadDescription& road =
      Scenes::Locations::Describe(Scenes::Locations::kDesertRouteScene).roads.front();
  const places_testing::LapLine lap = places_testing::LapOf(road);
  const auto [start, length] = LongestStraight(lap);
  const CarRigOptions rig = RigFor("vyrex", true);
  const engine::Vector3 ahead = lap.At(start + 10) - lap.At(start);
  VehiclePhysics& car = world.SpawnCar(1, lap.At(start) + engine::Vector3{0, rig.comHeight + 0.3F, 0}, rig,
                                       engine::Euler(0, std::atan2(ahead.x, ahead.z) * engine::kRad2Deg, 0));
  world.Run(0.5);
  // Flat out, steering only to hold the line, until 300 km/h or the end of the straight.
  float along = start, widest = 0;
  car.inputs.SetThrottleInput(1);
  world.RunUntil(
      [&] {
        along = lap.Project(car.transform().position(), along);
        const float aim = places_testing::AimAt(car, lap, along, std::max(20.0F, car.speed / 3.6F));
        car.inputs.SetSteerInput(std::clamp(aim / 30, -1.0F, 1.0F));
        const engine::Vector3 p = car.transform().position(), line = lap.At(along);
        widest = std::max(widest, std::hypot(p.x - line.x, p.z - line.z));
        return car.speed >= 300 || along > start + length;
      },
      90);
  std::printf(
      "vyrex upgraded on the desert: %.0f km/h after %.0f m of a %.0f m straight, at most %.1f m off the line\n",
      car.speed, along - start, length, widest);
  EXPECT_GE(car.speed, 300);
  EXPECT_LT(widest, Scenes::Locations::InnerHalfWidth(road) - 2) << "the car ran wide of the road";
}

}  // namespace
