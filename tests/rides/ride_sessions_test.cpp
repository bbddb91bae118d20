// Rides from the launch to the credits: each mode launched on a location loads its scene behind the loading screen,
// opens its screen and puts the driven car at the spawn pose; drift pays what its results show, leaving pays
// nothing, racing and test drives end by their timers.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "app_services/analytics/analytics_management.h"
#include "app_services/profile/cloud_wallet.h"
#include "app_services/remote_config/balance_settings.h"
#include "app_services/scene_loading/animated_scene_loader_ui.h"
#include "app_services/ui_shared/ui_resources.h"
#include "engine/audio/audio_listener.h"
#include "engine/scene/scene.h"
#include "engine/scene/single_instance.h"
#include "engine/scene/templates.h"
#include "platform/analytics/analytics_service.h"
#include "ride_screens.h"
#include "ride_world.h"
#include "rides/launcher/ride_launcher.h"
#include "rides/sessions/drift_ride_mode_scene_behaviour.h"
#include "rides/sessions/racing_ride_mode_scene_behaviour.h"
#include "rides/sessions/rode_zuzov_ride_mode_scene_behaviour.h"
#include "rides/sessions/test_drive_ride_mode_scene_behavior.h"
#include "vehicle_physics/companions/vehicle_physics_scene_manager.h"
#include "vehicle_physics/vehicle_physics_settings.h"

namespace {

using namespace Gameplay::RideModes;
using namespace Gameplay::Sessions;
using ride_testing::RecordingControls;
using ride_testing::RecordingResults;
using ride_testing::RideWorld;
namespace pa = platform::analytics;

/// Records every event once the start and consent check have passed.
class RecordingAnalytics : public pa::AnalyticsService {
 public:
  // A task that has already succeeded. Both the service start and the consent check return it, so
  // neither keeps the analytics waiting.
  std::shared_ptr<pa::Task> done = [] {
    auto t = std::make_shared<pa::Task>();
    t->outcome = pa::Task::Outcome::Succeeded;
    return t;
  }();
  std::vector<std::pair<std::string, pa::Parameters>> events;
  std::shared_ptr<const pa::Task> StartServices(const pa::ServiceOptions&) override { return done; }
  std::shared_ptr<const pa::Task> CheckForRequiredConsents() override { return done; }
  void RecordEvent(const std::string& name, const pa::Parameters& p) override { events.emplace_back(name, p); }
  // Ad impressions are dropped, so the length of events counts only what came through RecordEvent.
  void RecordAdImpression(const pa::AdImpression&) override {}
};

const engine::Vector3 kSpawn{40, 0.6F, 60};
const engine::Quaternion kSpawnRotation = engine::Euler(0, 90, 0);

// The car is not frozen here: it drives with real physics, so the tests wait for conditions with a
// time limit and compare positions with a tolerance. Analytics is declared before world and so
// outlives it when the members are destroyed.
class RideSessions : public ::testing::Test {
 protected:
  void SetUp() override {
    // The recorder is installed before the component that uses analytics exists, so it is in place
    // for the first event.
    pa::InstallService(analytics);
    engine::CreateGameObject("Analytics").AddComponent<Analytics::AnalyticsManagement>();
    world.app().scenes().Register({"TestLocation", nullptr, [](engine::Scene&) { ride_testing::BuildRoadScene(); }});
    // The garage takes a few seconds to load, as a real one does.
    world.app().scenes().Register(
        {"Garage", [](float p) { return p + 0.005F; }, [](engine::Scene&) { ride_testing::BuildRoadScene(); }});
    ride_testing::RegisterRideScreens();
    world.SpawnDrivenCar();
    location.SetSceneAssetReference({"TestLocation"});
    // Duration and scoring settings are left at their defaults. The launcher writes its own drift
    // targets into this entry when a drift is launched.
    auto drift = std::make_unique<DriftRideModeLaunchingData>();
    drift->SetDefaultSpawnPose(kSpawn, kSpawnRotation);
    auto racing = std::make_unique<RacingRideModeLaunchingData>();
    racing->SetDefaultSpawnPose(kSpawn, kSpawnRotation);
    auto test = std::make_unique<TestDriveRideModeLaunchingData>();
    test->SetDefaultSpawnPose(kSpawn, kSpawnRotation);
    location.AddRideMode(std::make_unique<DriftRideMode>(), std::move(drift));
    location.AddRideMode(std::make_unique<RacingRideMode>(), std::move(racing));
    location.AddRideMode(std::make_unique<TestDriveRideMode>(), std::move(test));
    world.Frames(3);
    // Ten points make one credit, so a drift of 150 points converts to 15.
    RemoteConfiguration::TempGameBalanceSettings::Instance().driftPointsConvertDivider = 10;
  }

  /// Launches `mode` and runs until its screen's controller has started and the car stands at the spawn pose.
  template <class Controller>
  Controller& Launch(RideModeBase& mode) {
    // The launcher reads its targets when LaunchRide is called, so both must be set first. The
    // location needs an entry for the mode, which SetUp provides for all three.
    RideLauncher::targetRideMode() = &mode;
    RideLauncher::targetLocation() = &location;
    RideLauncher::LaunchRide();
    EXPECT_NE(engine::FindInstance<SceneLoading::AnimatedSceneLoader_UI>(), nullptr) << "behind the loading screen";
    Controller* controller = nullptr;
    EXPECT_TRUE(world.RunUntil(
        [&] {
          // The launcher creates the screen, not the test, so the controller has to be found by
          // its type. It may take many frames to appear, as the scene loads first.
          controller = engine::FindObjectOfType<Controller>();
          return controller != nullptr;
        },
        20));
    EXPECT_EQ(world.app().scenes().activeScene().name(), "TestLocation");
    // Placing the car is a separate wait, because it can come some frames after the controller
    // exists. The car is moving under physics, so it is checked to within 0.5 and not for an exact
    // match.
    EXPECT_TRUE(world.RunUntil([&] { return glm::length(world.car().transform().position() - kSpawn) < 0.5F; }, 3))
        << "the driven car is put at the spawn pose";
    return *controller;
  }
  // Works for screens built with WireResults, which puts the recorder on the controller's own
  // object.
  RecordingResults& Results(engine::Component& controller) { return *controller.GetComponent<RecordingResults>(); }
  int Credits() const { return UserProfile::CloudUserRuntimeProfile::Wallet().GetAvailableCredits(); }
  std::optional<std::int64_t> LastEvent(const std::string& name) const {
    // Searches from the newest event back, since a session that is started again logs the same
    // name twice. An event without the duration parameter, or with one that is not a 64-bit
    // integer, throws; a name never logged gives nullopt.
    for (auto it = analytics->events.rbegin(); it != analytics->events.rend(); ++it) {
      if (it->first == name) {
        return std::get<std::int64_t>(it->second.at(Analytics::AnalyticsManagement::RideSessionDurationParameterKey));
      }
    }
    return std::nullopt;
  }
  /// Drives in a circle with full lock until the drift scorer holds at least `points` in its open combo.
  void DriftFor(Gameplay::Scoring::DriftPointsCollecting& scorer, float points) {
    VehiclePhysics& car = world.car();
    car.inputs.SetThrottleInput(1);
    // Speed comes before steering, so the car enters the circle fast enough to slide. Throttle and
    // steering stay held on return. A failed ASSERT leaves only this helper, not the test that
    // called it.
    ASSERT_TRUE(world.RunUntil([&] { return car.speed >= 60; }, 20));
    car.inputs.SetSteerInput(1);
    ASSERT_TRUE(world.RunUntil([&] { return scorer.CollectedPointsInCurrentCombo() >= points; }, 20));
  }

  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
  RideWorld world;
  LocationInfo location;
};

TEST_F(RideSessions, ADriftLaunchCompletesTheLocationDataAndStartsTheRideWithIt) {
  // Set before the launch, which copies them into the location's drift entry. The 2 comes back
  // below as the combo multiplier at the start.
  RideLauncher::targetDriftPointsCollectingSettings() = {0.21F, 0.03F, 2, 7, 0.1F, false};
  RideLauncher::driftSessionDuration() = 90.9F;
  auto& ride = Launch<RodeZuzovRideModeSceneBehaviour>(RideLauncher::DriftRideMode());
  // Analytics gets whole seconds with the fraction cut off, so 90.9 is logged as 90, while the
  // location's entry keeps 90.9.
  EXPECT_EQ(LastEvent(Analytics::AnalyticsManagement::RideModeStartedEventKey), 90);
  EXPECT_TRUE(ride.IsInitialized());
  // Drift selects vehicle configuration 0; the racing test expects 1.
  EXPECT_EQ(GlobalVehiclePhysicsSettings::Instance()->targetVehiclePhysicsConfigSelectedIndex, 0);
  EXPECT_EQ(ride.driftPointsCalculation->settings, RideLauncher::targetDriftPointsCollectingSettings());
  EXPECT_FLOAT_EQ(ride.driftPointsCalculation->CurrentDriftComboMultiplier(), 2);
  EXPECT_TRUE(ride.driftPointsCalculation->IsStarted());
  EXPECT_TRUE(ride.mainInteractionPanel->activeSelf());
  EXPECT_FALSE(ride.simpleTimerUI->gameObject().activeSelf()) << "a single-player drift has no timer";
  EXPECT_GE(ride.GetComponent<RecordingControls>()->resets, 1);
  EXPECT_EQ(VehiclePhysicsSceneManager::activePlayerVehicle(), &world.car());
  // The angle between the two rotations is in radians; 0.05 is just under three degrees.
  EXPECT_LT(glm::angle(world.car().transform().rotation() * glm::inverse(kSpawnRotation)), 0.05F);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  RideModeLaunchingDataBase* data = nullptr;
  ASSERT_TRUE(location.TryGetRideLaunchingData(DriftRideMode(), data));
  EXPECT_FLOAT_EQ(static_cast<DriftRideModeLaunchingData*>(data)->sessionDuration, 90.9F);
}

TEST_F(RideSessions, FinishingADriftPaysWhatTheResultsShowAndSlowsTimeDown) {
  RideLauncher::targetDriftPointsCollectingSettings() = Gameplay::Scoring::DriftPointsCollectingSettings::Defaults();
  auto& ride = Launch<RodeZuzovRideModeSceneBehaviour>(RideLauncher::DriftRideMode());
  auto& scorer = *ride.driftPointsCalculation;
  const int before = Credits();
  DriftFor(scorer, 150);
  // DriftFor waits on the points of the open combo, which have not been closed into the total yet.
  // Finishing has to close the combo before it converts and pays, or these points would be missing
  // from the results.
  ride.SessionSuccessfulFinished();  // with the combo still open
  const RecordingResults& results = Results(ride);
  EXPECT_GE(results.collectedPoints, 150);
  // The expected credits are worked out from the points on the panel, so the panel and the payment
  // must rest on the same total. With 150 points or more and a divider of 10, at least 15 credits
  // are due.
  EXPECT_EQ(results.convertedMoney,
            Gameplay::Scoring::ConvertPointsToCredits(static_cast<float>(results.collectedPoints), 10))
      << "the open combo is converted before paying";
  EXPECT_EQ(results.boostedMoney, 0);
  EXPECT_EQ(results.totalEarned, results.convertedMoney + results.boostedMoney);
  EXPECT_EQ(results.animations, 1);
  // The wallet may already hold credits, so only the difference is compared.
  EXPECT_EQ(Credits() - before, results.totalEarned);
  EXPECT_GT(results.totalEarned, 0);
  EXPECT_TRUE(ride.endSessionPanel->activeSelf());
  EXPECT_FALSE(ride.mainInteractionPanel->activeSelf());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.05F);
  EXPECT_EQ(engine::AudioListener::volume(), 0);
  EXPECT_FALSE(scorer.IsStarted());
  EXPECT_TRUE(LastEvent(Analytics::AnalyticsManagement::RideModeFinishedEventKey).has_value());

  // A restart runs again at full speed, from nothing.
  ride.RestartSession();
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_TRUE(scorer.IsStarted());
  // No frame has run since the restart, so the sum is exactly zero even though the car still has
  // its throttle and steering held.
  EXPECT_EQ(scorer.GetSumOfAllPoints(), 0);
}

TEST_F(RideSessions, LeavingADriftPaysNothingAndReturnsToTheGarage) {
  RideLauncher::targetDriftPointsCollectingSettings() = Gameplay::Scoring::DriftPointsCollectingSettings::Defaults();
  auto& ride = Launch<RodeZuzovRideModeSceneBehaviour>(RideLauncher::DriftRideMode());
  int exits = 0;
  ride.OnExit.Add(ride, [&] { ++exits; });
  DriftFor(*ride.driftPointsCalculation, 50);
  // Pausing first slows time and mutes the sound. Leaving then has to undo both, which the last
  // two checks look for after the garage has loaded.
  ride.PauseSession();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.05F);
  EXPECT_EQ(engine::AudioListener::volume(), 0);
  const int before = Credits();
  ride.ForceEndSession();
  EXPECT_EQ(exits, 1);
  // Read straight after the call, while the ride's screen is still there to ask.
  EXPECT_EQ(ride.driftPointsCalculation->GetSumOfAllPoints(), 0) << "reset before the garage loads";
  // The garage loads slowly by design, so this wait is longer than the others.
  ASSERT_TRUE(world.RunUntil([&] { return world.app().scenes().activeScene().name() == "Garage"; }, 30));
  world.Seconds(1);
  EXPECT_EQ(Credits(), before);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_GT(engine::AudioListener::volume(), 0);
}

TEST_F(RideSessions, AnOnlineStyleSessionKeepsTimeRunningEndsByItsTimerAndStopsItWhenLeft) {
  RideLauncher::targetDriftPointsCollectingSettings() = Gameplay::Scoring::DriftPointsCollectingSettings::Defaults();
  auto& ride = Launch<RodeZuzovRideModeSceneBehaviour>(RideLauncher::DriftRideMode());
  // Launch has already started an untimed session with the usual time handling. The flag and the
  // spawn point are changed now and take effect with the timed session below.
  ride.changeTimeScale = false;
  ride.spawnData = SpawnData{{60, 0.6F, 80}, engine::Identity()};
  ride.StartSessionWithTimer(3);
  EXPECT_TRUE(ride.simpleTimerUI->gameObject().activeSelf());
  // The new point is about 28 units from the location's own spawn, so a car that was not moved
  // cannot pass the 0.5 check.
  ASSERT_TRUE(world.RunUntil(
      [&] { return glm::length(world.car().transform().position() - ride.spawnData->position) < 0.5F; }, 3))
      << "its own spawn point";
  ride.PauseSession();
  // Time runs on at full speed during the pause, unlike in the single-player drift, where pausing
  // slows it to 0.05.
  EXPECT_EQ(engine::Time::timeScale(), 1);
  ride.ResumeSession();
  const RecordingResults& results = Results(ride);
  ASSERT_TRUE(world.RunUntil([&] { return results.sets > 0; }, 5)) << "the timer finishes the session";
  EXPECT_TRUE(results.buttonsDisabled);
  EXPECT_EQ(engine::Time::timeScale(), 1);

  // Leaving a timed session before its end: its timer must not finish it behind the loading screen.
  ride.StartSessionWithTimer(2);
  // Counted after the start, so that the session's own start event is not mistaken for a finish.
  const std::size_t events = analytics->events.size();
  const int before = Credits();
  ride.ForceEndSession();
  // Three seconds outlast the two-second timer, so a timer left running would have finished the
  // session and logged it by now.
  world.Seconds(3);
  EXPECT_EQ(analytics->events.size(), events) << "no finish was logged";
  EXPECT_EQ(Credits(), before);
}

TEST_F(RideSessions, ARacingRideEndsByItsTimerAndPaysItsConvertedPoints) {
  // Set before the launch, because the start event already carries this length.
  RemoteConfiguration::TempGameBalanceSettings::Instance().racingRideModeSessionDurationTime = 12;
  auto& ride = Launch<RacingRideModeSceneBehaviour>(RideLauncher::RacingRideMode());
  EXPECT_EQ(LastEvent(Analytics::AnalyticsManagement::RideModeStartedEventKey), 12);
  EXPECT_EQ(GlobalVehiclePhysicsSettings::Instance()->targetVehiclePhysicsConfigSelectedIndex, 1);
  const int before = Credits();
  // No steering is needed: racing points come from speed on the road, so driving straight ahead is
  // enough.
  world.car().inputs.SetThrottleInput(1);
  const RecordingResults& results = Results(ride);
  ASSERT_TRUE(world.RunUntil([&] { return results.sets > 0; }, 20)) << "the timer ends the race";
  EXPECT_GT(results.collectedPoints, 0);
  // With a factor of 1 nothing is added, so the total equals the converted money.
  EXPECT_FLOAT_EQ(results.boosterFactor, 1);
  EXPECT_EQ(results.totalEarned, results.convertedMoney);
  EXPECT_EQ(Credits() - before, results.totalEarned);
  EXPECT_TRUE(ride.endSessionPanel->activeSelf());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.05F);
  // The finish event reports the session's planned length.
  EXPECT_EQ(LastEvent(Analytics::AnalyticsManagement::RideModeFinishedEventKey), 12);
}

TEST_F(RideSessions, ATestDriveEndsByItsTimerPaysNothingAndWithoutAnAdGoesBackToTheGarage) {
  // The two lengths differ so that they can be told apart: the session ends after 2 seconds, yet
  // the start event says 45.
  RemoteConfiguration::TempGameBalanceSettings::Instance().testDriveRideModeSessionDurationTime = 2;
  RemoteConfiguration::TempGameBalanceSettings::Instance().racingRideModeSessionDurationTime = 45;
  auto& ride = Launch<TestDriveRideModeSceneBehavior>(RideLauncher::TestDriveRideMode());
  EXPECT_EQ(LastEvent(Analytics::AnalyticsManagement::RideModeStartedEventKey), 45)
      << "a test drive reports the racing length";
  const int before = Credits();
  // The end panel is the sign to wait for, as this screen has no results recorder.
  ASSERT_TRUE(world.RunUntil([&] { return ride.endSessionPanel->activeSelf(); }, 5));
  EXPECT_EQ(Credits(), before);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.05F);
  // Without an ad to show, a restart does not begin a new test drive but loads the garage, and
  // time must be back at full speed there.
  ride.RestartSession();  // no ad service in this run
  ASSERT_TRUE(world.RunUntil([&] { return world.app().scenes().activeScene().name() == "Garage"; }, 60));
  world.Seconds(1);
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

// The screen is instantiated directly, without the launcher, a loading screen or a scene change.
// The test therefore does what the launcher does in other rides: it fills in the data and calls
// Initialize and StartSession in that order.
TEST_F(RideSessions, TheTimedDriftControllerScoresUntilItsTimerAndPaysTheConversion) {
  RideModeLaunchingDataBase* found = nullptr;
  ASSERT_TRUE(location.TryGetRideLaunchingData(DriftRideMode(), found));
  // The cast holds because SetUp stores drift data under the drift mode.
  auto& data = *static_cast<DriftRideModeLaunchingData*>(found);
  data.settings = Gameplay::Scoring::DriftPointsCollectingSettings::Defaults();
  data.sessionDuration = 8;
  engine::GameObject& screen = engine::Templates::Instantiate(UIShared::UIResources::Instance().driftGameplayUI);
  auto& ride = *screen.GetComponent<DriftRideModeSceneBehaviour>();
  // Called too early on purpose: before Initialize this must leave the scorer stopped. The same
  // call after it starts the ride.
  ride.StartSession();
  EXPECT_FALSE(ride.driftPointsCalculation->IsStarted()) << "nothing starts before Initialize";
  ride.Initialize(data);
  ride.StartSession();
  ASSERT_TRUE(world.RunUntil([&] { return glm::length(world.car().transform().position() - kSpawn) < 0.5F; }, 3));
  const int before = Credits();
  world.car().inputs.SetThrottleInput(1);
  // The result is ignored because 60 is only a help here. The eight-second timer is already
  // running, so the car must begin to turn after five seconds at the latest. DriftFor may wait up
  // to 20 seconds twice, which would outlast the session.
  world.RunUntil([&] { return world.car().speed >= 60; }, 5);
  world.car().inputs.SetSteerInput(1);
  const RecordingResults& results = Results(ride);
  ASSERT_TRUE(world.RunUntil([&] { return results.sets > 0; }, 10));
  EXPECT_GT(results.collectedPoints, 0);
  EXPECT_EQ(results.convertedMoney,
            Gameplay::Scoring::ConvertPointsToCredits(static_cast<float>(results.collectedPoints), 10));
  EXPECT_EQ(Credits() - before, results.totalEarned);
  // The finish event carries the sessionDuration given to Initialize.
  EXPECT_EQ(LastEvent(Analytics::AnalyticsManagement::RideModeFinishedEventKey), 8);
}

}  // namespace
