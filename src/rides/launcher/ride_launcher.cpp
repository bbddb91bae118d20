/*
 * Holds the choices for the next ride and starts it by loading the location's scene behind a
 * loading screen. The choices live in one LauncherState in the engine globals and the accessors
 * return references into it, so callers set the mode, location and drift values before calling
 * LaunchRide(). That overload passes the location's launching data to the mode in the loader's
 * callback. The online overload instead passes its arguments to the `initialize` hook and gives
 * the loader a condition built on `isInitialized`.
 */
#include "rides/launcher/ride_launcher.h"

#include <memory>

#include "app_services/analytics/analytics_management.h"
#include "app_services/remote_config/balance_settings.h"
#include "app_services/scene_loading/animated_scene_loader_ui.h"
#include "app_services/scene_loading/loading_screens_appearance_holder.h"
#include "engine/core/globals.h"

namespace Gameplay::RideModes {

namespace {

// The raw pointers own nothing: what they refer to must stay alive as long as a launch may use it.
// They are null until a caller sets them.
struct LauncherState {
  Gameplay::RideModes::DriftRideMode drift;
  Gameplay::RideModes::RacingRideMode racing;
  Gameplay::RideModes::TestDriveRideMode testDrive;
  RideModeBase* targetRideMode = nullptr;
  Scoring::DriftPointsCollectingSettings targetDriftPointsCollectingSettings;
  float driftSessionDuration = 0;
  LocationInfo* targetLocation = nullptr;
  LocationInfo* targetMultiplayerLocation = nullptr;
  RideLauncher::OnlineRideStart onlineStart;
  /// Made once and reused by every online launch.
  std::function<bool()> onlineDissolveCondition;
};

LauncherState& State() { return engine::Globals::Get<LauncherState>(); }

}  // namespace

Gameplay::RideModes::DriftRideMode& RideLauncher::DriftRideMode() { return State().drift; }
Gameplay::RideModes::RacingRideMode& RideLauncher::RacingRideMode() { return State().racing; }
Gameplay::RideModes::TestDriveRideMode& RideLauncher::TestDriveRideMode() { return State().testDrive; }
RideModeBase*& RideLauncher::targetRideMode() { return State().targetRideMode; }
Scoring::DriftPointsCollectingSettings& RideLauncher::targetDriftPointsCollectingSettings() {
  return State().targetDriftPointsCollectingSettings;
}
float& RideLauncher::driftSessionDuration() { return State().driftSessionDuration; }
LocationInfo*& RideLauncher::targetLocation() { return State().targetLocation; }
LocationInfo*& RideLauncher::targetMultiplayerLocation() { return State().targetMultiplayerLocation; }
RideLauncher::OnlineRideStart& RideLauncher::OnlineStart() { return State().onlineStart; }

void RideLauncher::LaunchRide() {
  LauncherState& state = State();
  // Without a mode, a location or an entry for that mode the launch ends quietly, before anything
  // is logged or loaded.
  if (!state.targetRideMode || !state.targetLocation) return;
  RideModeLaunchingDataBase* data = nullptr;
  if (!state.targetLocation->TryGetRideLaunchingData(*state.targetRideMode, data)) return;

  if (auto* drift = dynamic_cast<DriftRideModeLaunchingData*>(data)) {
    // Written into the location's own entry, before loading starts, because the callback hands
    // this same object to the mode. The values stay there until the next drift launch overwrites
    // them.
    drift->settings = state.targetDriftPointsCollectingSettings;
    drift->sessionDuration = state.driftSessionDuration;
    Analytics::AnalyticsManagement::LogDriftStart(Scoring::TruncatedSeconds(state.driftSessionDuration));
  } else {
    // The duration logged here comes from the balance settings; `driftSessionDuration` serves
    // drift rides only.
    Analytics::AnalyticsManagement::LogRacingStart(Scoring::TruncatedSeconds(
        RemoteConfiguration::TempGameBalanceSettings::Instance().racingRideModeSessionDurationTime));
  }

  const SceneLoading::LoadingScreensAppearanceHolder& looks = SceneLoading::LoadingScreensAppearanceHolder::Instance();
  SceneLoading::LoadingScreenAppearance look;
  // Looks are found by the mode's class name, with the default for a mode that has none of its
  // own.
  if (!looks.TryGetAppearanceData(RideModeClassName(*state.targetRideMode), look)) look = looks.DefaultAppearance();

  // The callback holds a plain pointer into the location's mode table, so that table must not be
  // rebuilt before the callback has run.
  SceneLoading::SceneLoader::LoadSceneAnimated(state.targetLocation->SceneAssetReference(), look, [data] {
    // The mode chosen at this moment opens its screen; the data is the one found when the ride was launched.
    if (RideModeBase* mode = State().targetRideMode) mode->Initialize(data);
  });
}

// Uses only the multiplayer location and the online hooks; the single-player mode and location
// stay as they were.
void RideLauncher::LaunchRide(LocationInfo& locationInfo, std::any startArguments) {
  LauncherState& state = State();
  state.targetMultiplayerLocation = &locationInfo;
  if (!state.onlineDissolveCondition) {
    // Reads the hook from the state on each call, so the one stored function also serves later
    // launches with another hook. With no hook set it returns true at once, and the loading screen
    // is not held back.
    state.onlineDissolveCondition = [] {
      const std::function<bool()>& initialized = State().onlineStart.isInitialized;
      return !initialized || initialized();
    };
  }
  // Shared so that copies of the callback refer to one std::any instead of each copying its
  // contents.
  auto arguments = std::make_shared<std::any>(std::move(startArguments));
  SceneLoading::SceneLoader::LoadSceneAnimated(
      state.targetMultiplayerLocation->SceneAssetReference(),
      SceneLoading::LoadingScreensAppearanceHolder::Instance().alphaMultiplayerAppearance,
      [arguments] {
        // The hook is looked up when the callback runs, not at launch; if none is set then, the
        // arguments go unused.
        if (const auto& initialize = State().onlineStart.initialize) initialize(*arguments);
      },
      state.onlineDissolveCondition);
}

}  // namespace Gameplay::RideModes
