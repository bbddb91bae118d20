// Locations, their mode tables and the launcher's checks before it loads anything.
#include "rides/launcher/ride_launcher.h"

#include <gtest/gtest.h>

#include <any>

#include "app_services/scene_loading/animated_scene_loader_ui.h"
#include "engine/scene/scene.h"
#include "engine/scene/single_instance.h"
#include "ride_screens.h"
#include "ride_world.h"
#include "rides/launcher/locations_info_holder.h"
#include "rides/sessions/rode_zuzov_ride_mode_scene_behaviour.h"

namespace {

using namespace Gameplay::RideModes;

// The duration and the spawn point tell one entry from another. The turn of 45 degrees is the same
// for each, and the save test looks for it again.
std::unique_ptr<DriftRideModeLaunchingData> DriftData(float duration, engine::Vector3 spawn) {
  auto data = std::make_unique<DriftRideModeLaunchingData>();
  data->sessionDuration = duration;
  data->settings = Gameplay::Scoring::DriftPointsCollectingSettings::Defaults();
  data->SetDefaultSpawnPose(spawn, engine::Euler(0, 45, 0));
  return data;
}

TEST(LocationInfo, TheFirstEntryOfAModesClassAnswersForIt) {
  LocationInfo location;
  location.AddRideMode(std::make_unique<RacingRideMode>(), std::make_unique<RacingRideModeLaunchingData>());
  location.AddRideMode(std::make_unique<DriftRideMode>(), DriftData(60, {1, 0, 0}));
  location.AddRideMode(std::make_unique<DriftRideMode>(), DriftData(120, {2, 0, 0}));

  RideModeLaunchingDataBase* data = nullptr;
  ASSERT_TRUE(location.TryGetRideLaunchingData(DriftRideMode(), data));
  EXPECT_FLOAT_EQ(data->DefaultSpawnPosition().x, 1);
  // Modes are matched by class, not by address. The temporary passed in is gone after the
  // statement, so the pointer returned has to be the key the location owns.
  EXPECT_EQ(location.GetSupportedRideMode(DriftRideMode()), location.supportedRideModes[1].mode.get())
      << "another object of the same class finds the table's own key";
  EXPECT_TRUE(location.ContainsRideMode(RacingRideMode()));
  EXPECT_FALSE(location.TryGetRideLaunchingData(TestDriveRideMode(), data));
  // The pointer still held the drift entry from the lookup above, so null here shows that a failed
  // lookup clears it.
  EXPECT_EQ(data, nullptr);
  EXPECT_EQ(location.GetSupportedRideMode(TestDriveRideMode()), nullptr);
  EXPECT_FALSE(location.ContainsRideMode(TestDriveRideMode()));
}

TEST(LocationInfo, ItsSavedModeTableRestoresEveryClassAndValue) {
  LocationInfo original;
  original.AddRideMode(std::make_unique<DriftRideMode>(), DriftData(90, {3, 0.5F, -7}));
  original.AddRideMode(std::make_unique<TestDriveRideMode>(), std::make_unique<TestDriveRideModeLaunchingData>());
  // This call comes before SavedSupportedRideModes is read, because the modes were added to the
  // live table and have to be put into their saved form first.
  original.OnBeforeSerialize();

  LocationInfo restored;
  // The authored key supportedRideModes is left out on purpose: whatever modes appear in the
  // restored location can only come from the saved table.
  from_json(nlohmann::json{{"itemGUID", "yard"},
                           {"sceneAssetReference", "Yard"},
                           {"savedSupportedRideModes", original.SavedSupportedRideModes()}},
            restored);
  EXPECT_EQ(restored.ID(), "yard");
  EXPECT_EQ(restored.SceneAssetReference().sceneName, "Yard");
  ASSERT_EQ(restored.supportedRideModes.size(), 2U);
  RideModeLaunchingDataBase* data = nullptr;
  ASSERT_TRUE(restored.TryGetRideLaunchingData(DriftRideMode(), data));
  // The lookup returns the base class, so the cast is what proves that the table kept the data's
  // real class and not just its common fields.
  auto* drift = dynamic_cast<DriftRideModeLaunchingData*>(data);
  ASSERT_NE(drift, nullptr);
  EXPECT_FLOAT_EQ(drift->sessionDuration, 90);
  EXPECT_EQ(drift->settings, Gameplay::Scoring::DriftPointsCollectingSettings::Defaults());
  EXPECT_EQ(drift->DefaultSpawnPosition(), engine::Vector3(3, 0.5F, -7));
  // A rotation times the inverse of the expected one leaves only their difference. Its angle is
  // compared in radians, with room for rounding on the way through the saved form.
  EXPECT_LT(glm::angle(drift->DefaultSpawnRotation() * glm::inverse(engine::Euler(0, 45, 0))), 1e-4F);
  ASSERT_TRUE(restored.TryGetRideLaunchingData(TestDriveRideMode(), data));
  EXPECT_NE(dynamic_cast<TestDriveRideModeLaunchingData*>(data), nullptr);

  // Bytes that are no table leave the authored one.
  LocationInfo authored;
  from_json(nlohmann::json{{"supportedRideModes",
                            {{{"key", "RacingRideMode"}, {"value", {{"type", "RacingRideModeLaunchingData"}}}}}},
                           {"savedSupportedRideModes", {1, 2, 3}}},
            authored);
  EXPECT_TRUE(authored.ContainsRideMode(RacingRideMode()));
}

TEST(LocationInfo, AnUnknownModeOrDataClassIsAContentError) {
  LocationInfo location;
  // In each document one name is known and the other is not: first the mode's key, then the data's
  // type. This shows that both are looked up and that neither is skipped quietly.
  EXPECT_THROW(
      from_json(nlohmann::json{{"supportedRideModes",
                                {{{"key", "FlyingRideMode"}, {"value", {{"type", "RacingRideModeLaunchingData"}}}}}}},
                location),
      engine::ContentError);
  EXPECT_THROW(
      from_json(nlohmann::json{{"supportedRideModes", {{{"key", "RacingRideMode"}, {"value", {{"type", "Nothing"}}}}}}},
                location),
      engine::ContentError);
}

TEST(LocationsInfoHolder, TheCatalogueOffersEveryPlaceWithTheModesItPromises) {
  testing_support::TempDir dir;
  engine::Application app(testing_support::TestOptions(dir.path()));
  LocationsInfoHolder& holder = LocationsInfoHolder::Instance();
  std::vector<LocationInfo*> all = holder.GetAllLocationsInfos();
  ASSERT_EQ(all.size(), 3U);
  EXPECT_EQ(all[0]->ID(), "harbour");
  EXPECT_EQ(all[1]->ID(), "mountain-pass");
  EXPECT_EQ(all[2]->ID(), "desert-route");
  // Emptying the returned vector must not touch the catalogue. Callers get their own list of
  // pointers, while the locations stay with the holder.
  all.clear();
  EXPECT_EQ(holder.GetAllLocationsInfos().size(), 3U) << "a fresh list each time";

  for (LocationInfo* location : holder.GetAllLocationsInfos()) {
    EXPECT_FALSE(location->SceneAssetReference().sceneName.empty()) << location->ID();
    EXPECT_FALSE(location->locationName.empty()) << location->ID();
    EXPECT_TRUE(location->ContainsRideMode(DriftRideMode())) << location->ID();
    RideModeLaunchingDataBase* data = nullptr;
    ASSERT_TRUE(location->TryGetRideLaunchingData(DriftRideMode(), data));
    EXPECT_NE(dynamic_cast<DriftRideModeLaunchingData*>(data), nullptr) << location->ID();
  }
  // The calls in the loop above built lists of their own and did not refill this one.
  EXPECT_TRUE(all.empty());
  LocationInfo* mountain = nullptr;
  ASSERT_TRUE(holder.TryGetLocationInfo("mountain-pass", mountain));
  EXPECT_TRUE(mountain->ContainsRideMode(RacingRideMode()));
  LocationInfo* none = nullptr;
  EXPECT_FALSE(holder.TryGetLocationInfo("moon", none));
  EXPECT_EQ(none, nullptr);
  ASSERT_NE(holder.TestDriveLocation(), nullptr);
  EXPECT_TRUE(holder.TestDriveLocation()->ContainsRideMode(TestDriveRideMode()));
}

// The location points at a registered scene but starts without any mode, so each test adds just
// the entries it needs. The launcher's targets are static: a value set for one launch stays for
// the next.
class Launching : public ::testing::Test {
 protected:
  void SetUp() override {
    world.app().scenes().Register({"TestLocation", nullptr, [](engine::Scene&) { ride_testing::BuildRoadScene(); }});
    ride_testing::RegisterRideScreens();
    world.SpawnDrivenCar();
    location.SetSceneAssetReference({"TestLocation"});
    world.Frames(2);
  }
  // The launcher reports nothing to its caller, so the tests take the loading screen as the sign
  // that its checks were passed.
  bool LoadingScreenIsUp() { return engine::FindInstance<SceneLoading::AnimatedSceneLoader_UI>() != nullptr; }
  ride_testing::RideWorld world;
  LocationInfo location;
};

TEST_F(Launching, AnIncompleteTargetLoadsNothing) {
  // The three launches add one missing piece at a time, and the first needs both targets to be
  // unset on entry. No frames run between a launch and its check, since an accepted launch has its
  // loading screen up as soon as the call returns.
  RideLauncher::LaunchRide();
  EXPECT_FALSE(LoadingScreenIsUp()) << "no mode, no location";
  RideLauncher::targetRideMode() = &RideLauncher::RacingRideMode();
  RideLauncher::LaunchRide();
  EXPECT_FALSE(LoadingScreenIsUp()) << "no location";
  RideLauncher::targetLocation() = &location;
  RideLauncher::LaunchRide();
  EXPECT_FALSE(LoadingScreenIsUp()) << "the location has no racing";
}

TEST_F(Launching, DataOfAnotherClassLoadsTheSceneButStartsNoRide) {
  // The key is drift but the data belongs to racing. The location does contain the mode, so the
  // launch goes ahead, and the mismatch shows only once the ride should start.
  location.AddRideMode(std::make_unique<DriftRideMode>(), std::make_unique<RacingRideModeLaunchingData>());
  RideLauncher::targetRideMode() = &RideLauncher::DriftRideMode();
  RideLauncher::targetLocation() = &location;
  RideLauncher::LaunchRide();
  EXPECT_TRUE(LoadingScreenIsUp());
  ASSERT_TRUE(world.RunUntil([&] { return world.app().scenes().activeScene().name() == "TestLocation"; }, 20));
  // The scene is already active here. The extra seconds give a ride screen time to appear, so that
  // finding none means something.
  world.Seconds(3);
  EXPECT_EQ(engine::FindObjectOfType<Gameplay::Sessions::RodeZuzovRideModeSceneBehaviour>(), nullptr);
}

TEST_F(Launching, AnOnlineLaunchHandsOverAndHoldsTheLoadingScreenUntilOnlinePlayIsReady) {
  RideLauncher::targetRideMode() = &RideLauncher::RacingRideMode();
  // This location has no modes and is never launched. Its address only shows, at the end, that the
  // online launch left the single-player target alone.
  LocationInfo single;
  RideLauncher::targetLocation() = &single;
  int started = 0;
  bool ready = false;
  // The launch arguments travel unopened in a std::any. The cast must name the exact type put in,
  // here int, or it throws std::bad_any_cast.
  RideLauncher::OnlineStart().initialize = [&](std::any& arguments) { started = std::any_cast<int>(arguments); };
  RideLauncher::OnlineStart().isInitialized = [&] { return ready; };
  RideLauncher::LaunchRide(location, std::any(42));
  // The online target is set during the call itself, before any frame of loading has run.
  EXPECT_EQ(RideLauncher::targetMultiplayerLocation(), &location);
  ASSERT_TRUE(world.RunUntil([&] { return started != 0; }, 20));
  EXPECT_EQ(started, 42);
  EXPECT_EQ(world.app().scenes().activeScene().name(), "TestLocation");
  // The scene is loaded and the start handler has run, so the only thing still holding the loading
  // screen is isInitialized returning false.
  world.Seconds(5);
  EXPECT_TRUE(LoadingScreenIsUp()) << "held until online play is initialised";
  ready = true;
  EXPECT_TRUE(world.RunUntil([&] { return !LoadingScreenIsUp(); }, 5));
  EXPECT_EQ(RideLauncher::targetRideMode(), &RideLauncher::RacingRideMode()) << "the single-player target stays";
  EXPECT_EQ(RideLauncher::targetLocation(), &single);
}

}  // namespace
