/*
 * Starts a headless game, brings it to the garage and steps it frame by frame for the ride tests.
 * The constructor returns only with a car on show, and throws otherwise. From there Do passes text
 * commands to the headless player, while RunUntil and Seconds advance the game by fixed steps. The
 * launch methods fill the static targets of RideLauncher, start the ride and wait until its pause
 * button can be tapped.
 */
#include "ride_game.h"

#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "app_services/consent/personal_user_info.h"
#include "app_services/launching/services_initializer.h"
#include "app_services/profile/cloud_wallet.h"
#include "app_services/profile/local_user_runtime_profile.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_system.h"
#include "play/command.h"
#include "rides/launcher/locations_info_holder.h"
#include "rides/launcher/ride_launcher.h"
#include "vehicle_physics/companions/vehicle_physics_scene_manager.h"
#include "vehicle_physics/vehicle_physics.h"

namespace ride_testing {

using Gameplay::RideModes::LocationInfo;
using Gameplay::RideModes::LocationsInfoHolder;
using Gameplay::RideModes::RideLauncher;

// Waits are counted in game time, whatever the real time a frame takes: 1.5 seconds is about 90
// frames.
constexpr double kFrame = 1.0 / 60.0;

RideGame::RideGame(const std::filesystem::path& dataDir, const std::string& size) {
  const std::string data = dataDir.string();
  std::vector<std::string> args{"zarvo", "--data-dir", data, "--size", size, "--set", "ads=ok", "--set", "quality=0"};
  // These pointers lead into the strings of `args`, which must stay alive and unchanged until
  // parsing is done.
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  Launch::ParseResult parsed = Launch::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), "zarvo", false);
  if (!parsed.options) throw std::runtime_error("bad test options");
  game = std::make_unique<Scenes::Game>(*parsed.options, Scenes::Presentation::Headless);
  // The form's answers and consents are stored before Start, so that the game begins as for a
  // player who has already given them.
  PersonalData::PersonalUserInfo::SetPersonalUserData({PersonalData::Gender::DoNotIndicate, 30, "tester"});
  PersonalData::UserConsentStates::SetPrivacyPolicyAndTermsAndConditionsConsent(true);
  PersonalData::PrivacyPolicyChecker::AcceptPrivacyPolicy();
  game->Start();
  player = std::make_unique<play::Player>(*game, false);
  // Ads are on, so the first start asks for the ad consent once.
  if (Do("until ad-consent-yes 60") == "ok") Do("tap ad-consent-yes");
  // Both conditions are needed: a car is being driven, and the object that starts the services has
  // gone. The limit is 90 seconds of game time.
  const bool inGarage = RunUntil(
      [] {
        return UserProfile::LocalUserRuntimeProfile::DrivenCar() &&
               !engine::FindObjectOfType<Initialization::ServicesInitializer>();
      },
      90);
  if (!inGarage) throw std::runtime_error("the garage did not put a car on show");
  Seconds(1.5);  // a car put on the stage settles for a second
}

RideGame::~RideGame() {
  // The player was built on a reference to the game, so it goes first.
  player.reset();
  game.reset();
}

// A line that does not parse runs nothing and comes back as "error: ..."; callers compare the
// answer with "ok".
std::string RideGame::Do(const std::string& line) {
  const play::ParsedLine parsed = play::ParseCommand(line);
  if (!parsed.command) return "error: " + parsed.error;
  return player->Run(*parsed.command);
}

// The condition is tested before each frame and once more after the last, so one that already
// holds costs no frame, and zero seconds means a single check. Time is rounded up to whole frames:
// 0.01 seconds still runs one.
bool RideGame::RunUntil(const std::function<bool()>& done, double seconds) {
  for (double t = 0; t < seconds; t += kFrame) {
    if (done()) return true;
    game->app().RunFrame(kFrame);
  }
  return done();
}

void RideGame::Seconds(double seconds) {
  RunUntil([] { return false; }, seconds);
}

bool RideGame::WaitForRide() {
  // The pause button can be tapped once the location is up and the loading screen has gone from over it.
  if (Do("until pause 90") != "ok") return false;
  // The car arriving with the location settles for a second before it is put at the start.
  Seconds(1.5);
  return true;
}

// An unknown location returns false with the launcher's targets untouched. One without drift data
// returns false after the mode and the place have been set.
bool RideGame::LaunchDrift(const std::string& location) {
  LocationInfo* place = nullptr;
  if (!LocationsInfoHolder::Instance().TryGetLocationInfo(location, place)) return false;
  RideLauncher::targetRideMode() = &RideLauncher::DriftRideMode();
  RideLauncher::targetLocation() = place;
  // What the drift set-up screen writes: the location's authored scoring and a five-minute ride.
  Gameplay::RideModes::RideModeLaunchingDataBase* data = nullptr;
  if (!place->TryGetRideLaunchingData(RideLauncher::DriftRideMode(), data)) return false;
  // The cast is to a reference, so launching data of another type throws std::bad_cast instead of
  // giving null.
  RideLauncher::targetDriftPointsCollectingSettings() =
      dynamic_cast<Gameplay::RideModes::DriftRideModeLaunchingData&>(*data).settings;
  RideLauncher::driftSessionDuration() = 300;
  RideLauncher::LaunchRide();
  return WaitForRide();
}

// Sets no duration here; the racing test shortens the race through the balance settings before it
// calls this.
bool RideGame::LaunchRacing(const std::string& location) {
  LocationInfo* place = nullptr;
  if (!LocationsInfoHolder::Instance().TryGetLocationInfo(location, place)) return false;
  RideLauncher::targetRideMode() = &RideLauncher::RacingRideMode();
  RideLauncher::targetLocation() = place;
  RideLauncher::LaunchRide();
  return WaitForRide();
}

bool RideGame::LaunchTestDrive() {
  RideLauncher::targetRideMode() = &RideLauncher::TestDriveRideMode();
  RideLauncher::targetLocation() = LocationsInfoHolder::Instance().TestDriveLocation();
  RideLauncher::LaunchRide();
  return WaitForRide();
}

std::string RideGame::Scene() const { return game->app().scenes().activeScene().name(); }

int RideGame::Credits() { return UserProfile::CloudUserRuntimeProfile::Wallet().GetAvailableCredits(); }

// Looked up on each call, so ask again after a launch instead of keeping the pointer.
VehiclePhysics* RideGame::Car() { return VehiclePhysicsSceneManager::activePlayerVehicle(); }

void RideGame::MaybeShoot(const std::string& name) {
  const char* folder = std::getenv("ZARVO_RIDE_SHOTS");
  // With the variable unset or empty this returns before running a frame, so ordinary runs keep
  // their timing.
  if (!folder || !*folder) return;
  // The pictures show the desktop's key hints, which the first finger of a test switches off.
  engine::UiSystem::Get().showKeyHints = true;
  // The hints need a frame to be drawn before the capture, so each picture moves the game on by
  // one step.
  game->app().RunFrame(kFrame);
  game->renderer().CaptureScreenshot((std::filesystem::path(folder) / (name + ".png")).string());
}

}  // namespace ride_testing
