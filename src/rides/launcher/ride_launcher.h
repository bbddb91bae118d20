#pragma once
/// Starts rides. The launch screens write the target (mode, location, drift scoring settings, drift session length)
/// and call LaunchRide: the launcher completes the location's launching data for the mode, logs the ride start and
/// loads the location behind the mode's loading screen; once the scene is up, the mode opens its in-ride screen.
/// Online free drift enters through the second LaunchRide, which hands over to online play once the scene is up.
/// The targets keep their values after a ride, so launching again without a new choice repeats the last ride.
#include <any>
#include <functional>

#include "rides/launcher/location_info.h"
#include "rides/modes/ride_modes.h"
#include "rides/scoring/drift_points_collecting_settings.h"
#include "rides/scoring/points_conversion.h"

namespace Gameplay::RideModes {

class RideLauncher {
 public:
  /// The three mode objects, made once for the run.
  static Gameplay::RideModes::DriftRideMode& DriftRideMode();
  static Gameplay::RideModes::RacingRideMode& RacingRideMode();
  static Gameplay::RideModes::TestDriveRideMode& TestDriveRideMode();

  /// Mode of the next ride; none until a launch screen sets it.
  static RideModeBase*& targetRideMode();
  /// Drift scoring settings of the next drift ride; all zero until set.
  static Scoring::DriftPointsCollectingSettings& targetDriftPointsCollectingSettings();
  /// Session length of the next drift ride, s; 0 until set.
  static float& driftSessionDuration();
  /// Location of the next single-player ride.
  static LocationInfo*& targetLocation();
  /// Location of the current or last online ride.
  static LocationInfo*& targetMultiplayerLocation();

  /// Launches a single-player ride on the targets; does nothing when the mode, the location or the location's data
  /// for the mode is missing.
  static void LaunchRide();
  /// Launches online free drift on `locationInfo`. Once the scene is up, online play's start takes
  /// `startArguments`; the loading screen stays until online play reports itself initialised.
  static void LaunchRide(LocationInfo& locationInfo, std::any startArguments);

  /// How the launcher reaches online play, which lives above it; online play sets these when it starts up.
  struct OnlineRideStart {
    std::function<void(std::any& startArguments)> initialize;
    std::function<bool()> isInitialized;
  };
  static OnlineRideStart& OnlineStart();
};

}  // namespace Gameplay::RideModes
