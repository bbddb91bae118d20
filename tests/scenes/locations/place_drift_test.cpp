// Every place a drift can be launched on, single-player or online, driven by a driver who only steers, works the
// pedals and pulls the handbrake: from the launch's own start, with the launch's scoring settings, the real drift
// scorer banks combos there.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cars/model/car_entities_holder.h"
#include "drift_driver.h"
#include "engine/scene/game_object.h"
#include "online/network/multiplayer_content.h"
#include "rides/launcher/locations_info_holder.h"
#include "rides/modes/ride_mode_launching_data.h"
#include "rides/modes/ride_modes.h"
#include "rides/scoring/drift_points_collecting.h"
#include "scenes/locations/places.h"
#include "scenes/locations/road_builder.h"
#include "vehicle_physics/vehicle_physics.h"

namespace {

namespace Locations = Scenes::Locations;
namespace Scoring = Gameplay::Scoring;
namespace RideModes = Gameplay::RideModes;

constexpr double kFrame = 1.0 / 60.0;
constexpr double kRide = 75;  // s

/// Where a drift starts and how it is scored.
struct DriftLaunch {
  std::string what;
  std::string scene;
  Locations::SpawnPose start;
  Scoring::DriftPointsCollectingSettings settings;
};

/// The drift launches of the location catalogue and the online free drift's spawns, read from content.
std::vector<DriftLaunch> DriftLaunches() {
  testing_support::TempDir dir;
  engine::Application app(testing_support::TestOptions(dir.path()));
  std::vector<DriftLaunch> launches;
  const RideModes::DriftRideMode drift;
  for (RideModes::LocationInfo* location : RideModes::LocationsInfoHolder::Instance().GetAllLocationsInfos()) {
    RideModes::RideModeLaunchingDataBase* data = nullptr;
    if (!location->TryGetRideLaunchingData(drift, data)) continue;
    const auto& launch = dynamic_cast<const RideModes::DriftRideModeLaunchingData&>(*data);
    DriftLaunch l{location->ID(), location->SceneAssetReference().sceneName, {}, launch.settings};
    l.start.position = launch.DefaultSpawnPosition();
    l.start.yaw = engine::EulerAngles(launch.DefaultSpawnRotation()).y;
    launches.push_back(l);
  }
  for (const auto& [locationId, spawn] : Multiplayer::MultiplayerSessionLaunchingData::Instance().data) {
    RideModes::LocationInfo* location = nullptr;
    if (!RideModes::LocationsInfoHolder::Instance().TryGetLocationInfo(locationId, location)) continue;
    DriftLaunch l{"online " + locationId,
                  location->SceneAssetReference().sceneName,
                  {},
                  Scoring::DriftPointsCollectingSettings::Defaults()};
    l.start.position = spawn.position;
    l.start.yaw = engine::EulerAngles(spawn.Rotation()).y;
    launches.push_back(l);
  }
  return launches;
}

/// What one drift ride gave.
struct DriftRide {
  int banked = 0;  // combos banked when they closed
  int failed = 0;  // combos ended by a hard hit
  int entries = 0;
  float points = 0;
};

DriftRide Ride(const DriftLaunch& launch) {
  testing_support::TempDir dir;
  engine::Application app(testing_support::TestOptions(dir.path()));
  places_testing::LoadPlace(app, launch.scene);
  const Locations::RoadDescription& road = Locations::Describe(launch.scene).roads.front();
  const places_testing::LapLine lap = places_testing::LapOf(road);
  const auto& starter = Car::Management::CarEntitiesHolder::Instance().GetDefaultCarEntity();
  VehiclePhysics& car = places_testing::SpawnDrivenCar(starter, launch.start, 0);
  // As the drift screen sets it up.
  auto& scorer = engine::CreateGameObject("DriftScreen").AddComponent<Scoring::DriftPointsCollecting>();
  scorer.speedThreshold = 20;
  app.RunFrame(kFrame);
  scorer.SetSettings(launch.settings);
  scorer.StartNewCalculating();
  DriftRide ride;
  float before = 0;
  engine::Lifetime owner;
  scorer.OnComboDowntime.Add(owner, [&] {
    if (scorer.TotalCollectedPoints() > before) ++ride.banked;
    before = scorer.TotalCollectedPoints();
  });
  scorer.OnComboFailed.Add(owner, [&] {
    ++ride.failed;
    before = scorer.TotalCollectedPoints();
  });
  places_testing::DriftDriver driver(lap, Locations::InnerHalfWidth(road),
                                     lap.Project(launch.start.position, 0, lap.length));
  for (double t = 0; t < kRide; t += kFrame) {
    driver.Drive(car, static_cast<float>(kFrame));
    app.RunFrame(kFrame);
  }
  ride.entries = driver.entries();
  ride.points = scorer.TotalCollectedPoints();
  return ride;
}

TEST(PlaceDrift, TheDriverBanksCombosOnEveryDriftLaunch) {
  const std::vector<DriftLaunch> launches = DriftLaunches();
  ASSERT_GE(launches.size(), 3u);
  for (const DriftLaunch& launch : launches) {
    SCOPED_TRACE(launch.what);
    const DriftRide ride = Ride(launch);
    std::printf("%s: %d slides begun, %d combos banked, %d failed, %.0f points in %.0f s\n", launch.what.c_str(),
                ride.entries, ride.banked, ride.failed, ride.points, kRide);
    EXPECT_GE(ride.banked, 1);
  }
}

}  // namespace
