// Every road of every place, driven by a driver who only steers and works the pedals: from each start pose the car
// stands on the road, and a lap of each road finishes without the car sticking or leaving the world.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/net/protocol.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/raycast_hit.h"
#include "engine/scene/game_object.h"
#include "online/network/multiplayer_content.h"
#include "place_fixture.h"
#include "rides/launcher/locations_info_holder.h"
#include "scenes/locations/places.h"
#include "scenes/locations/road_builder.h"
#include "vehicle_physics/vehicle_physics.h"

namespace {

using engine::Vector3;
using places_testing::LapLine;
namespace Locations = Scenes::Locations;

/// A driver who aims at a point ahead on the lap line and picks a speed for the bend coming.
struct Driver {
  const LapLine& lap;
  float along = 0;  // m, the car's place on the lap line

  void Drive(VehiclePhysics& car) {
    along = lap.Project(car.transform().position(), along);
    const float speed = car.speed / 3.6F;  // m/s
    car.inputs.SetSteerInput(places_testing::AimAt(car, lap, along, std::max(9.0F, speed * 0.75F)) / 18);
    // How sharply the line turns over the next stretch sets the speed: gentle on a hairpin, flat out on a straight.
    const float turn = places_testing::TurnAhead(lap, along, 0, 40);
    const float wanted = std::clamp(150.0F - 3.2F * turn, 38.0F, 150.0F);  // km/h
    const float excess = car.speed - wanted;
    car.inputs.SetThrottleInput(excess < 0 ? std::min(1.0F, -excess / 10) : 0.0F);
    car.inputs.SetBrakeInput(excess > 6 ? std::min(1.0F, excess / 25) : 0.0F);
  }
};

bool OnRoad(const Vector3& position, float& below) {
  engine::RaycastHit hit;
  constexpr std::uint32_t kWorld = ~(engine::LayerMask::Of(engine::PhysicsWorld::kCarLayerA) |
                                     engine::LayerMask::Of(engine::PhysicsWorld::kCarLayerB));
  if (!engine::PhysicsWorld::Current().Raycast(position + Vector3{0, 1, 0}, {0, -1, 0}, 6, hit, kWorld)) return false;
  below = hit.distance - 1;
  return hit.gameObject() && hit.gameObject()->CompareTag(Locations::kRoadTag);
}

class PlaceDrive : public testing::TestWithParam<const char*> {};

TEST_P(PlaceDrive, EveryStartPoseStandsOnTheRoad) {
  testing_support::TempDir dir;
  engine::Application app(testing_support::TestOptions(dir.path()));
  places_testing::LoadPlace(app, GetParam());
  const Locations::LocationDescription& place = Locations::Describe(GetParam());
  ASSERT_FALSE(place.spawns.empty());
  for (const Locations::SpawnPose& pose : place.spawns) {
    float below = 0;
    EXPECT_TRUE(OnRoad(pose.position, below)) << GetParam() << " " << pose.mode << " starts off the road";
    EXPECT_GT(below, 0.2F) << pose.mode << ": the car would start inside the road";
    EXPECT_LT(below, 1.0F) << pose.mode << ": the car would drop onto the road";
    // Skid marks are not laid near the planes x = 0 and z = 0.
    EXPECT_GT(std::abs(pose.position.x), 20) << pose.mode;
    EXPECT_GT(std::abs(pose.position.z), 20) << pose.mode;
  }
  // Every online session on this place starts its players round one spawn point of its own content.
  for (const auto& [locationId, spawn] : Multiplayer::MultiplayerSessionLaunchingData::Instance().data) {
    Gameplay::RideModes::LocationInfo* location = nullptr;
    ASSERT_TRUE(Gameplay::RideModes::LocationsInfoHolder::Instance().TryGetLocationInfo(locationId, location))
        << "online spawn for unknown location " << locationId;
    if (location->SceneAssetReference().sceneName != GetParam()) continue;
    for (int player = 1; player <= engine::net::kMaxPlayersPerSession; ++player) {
      float below = 0;
      EXPECT_TRUE(OnRoad(spawn.ForPlayer(player).position, below)) << GetParam() << " online player " << player;
      EXPECT_GT(below, 0.2F) << "online: the car would start inside the road";
      EXPECT_LT(below, 1.0F) << "online: the car would drop onto the road";
    }
  }
}

TEST_P(PlaceDrive, ALapOfEveryRoadFinishes) {
  testing_support::TempDir dir;
  engine::Application app(testing_support::TestOptions(dir.path()));
  places_testing::LoadPlace(app, GetParam());
  const Locations::LocationDescription& place = Locations::Describe(GetParam());
  for (const Locations::RoadDescription& road : place.roads) {
    const LapLine lap = places_testing::LapOf(road);
    Locations::SpawnPose start;
    start.position = lap.At(0) + Vector3{0, 0.55F, 0};
    const Vector3 ahead = lap.At(4) - lap.At(0);
    start.yaw = std::atan2(ahead.x, ahead.z) * engine::kRad2Deg;
    VehiclePhysics& car = places_testing::SpawnCar(start);
    Driver driver{lap};
    const float inner = Locations::InnerHalfWidth(road);
    float travelled = 0, travelledAtCheck = 0, lastAlong = 0, worstOffset = 0, lowest = 1e9F;
    double t = 0, lastCheck = 0;
    constexpr double kDt = 1.0 / 60.0, kLimit = 600, kCheckEvery = 10;
    constexpr float kLeastProgress = 40;  // m in each check period
    while (travelled < lap.length && t < kLimit) {
      driver.Drive(car);
      app.RunFrame(kDt);
      t += kDt;
      const Vector3 p = car.transform().position();
      float step = driver.along - lastAlong;
      if (step < -lap.length / 2) step += lap.length;  // past the lap's start
      if (step > 0 && step < 50) travelled += step;
      lastAlong = driver.along;
      const Vector3 line = lap.At(driver.along);
      worstOffset = std::max(worstOffset, glm::length(engine::Vector2{p.x - line.x, p.z - line.z}));
      lowest = std::min(lowest, p.y - line.y);
      if (t - lastCheck >= kCheckEvery) {
        ASSERT_GT(travelled - travelledAtCheck, kLeastProgress)
            << GetParam() << ": stuck " << travelled << " m into the lap, at " << p.x << ", " << p.y << ", " << p.z;
        travelledAtCheck = travelled;
        lastCheck = t;
      }
    }
    EXPECT_GE(travelled, lap.length * 0.99F)
        << GetParam() << ": the lap of " << lap.length << " m stopped after " << travelled << " m in " << t << " s";
    EXPECT_LT(worstOffset, inner) << GetParam() << ": the car went beyond the barriers";
    EXPECT_GT(lowest, -2) << GetParam() << ": the car fell below the road";
    std::printf("%s: %.0f m lap in %.0f s, at most %.1f m off the line\n", GetParam(), lap.length, t, worstOffset);
    engine::Destroy(car.gameObject());
    app.RunFrame(kDt);
  }
}

INSTANTIATE_TEST_SUITE_P(Places, PlaceDrive, testing::ValuesIn(Locations::kPlaceScenes),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
