#pragma once
/// PLAY's screens in the garage and the car list's test-drive button. PLAY docks three panels at the bottom, one at
/// a time, below the car: the mode choice, the locations of that mode, and the drift session builder with the
/// special offer before the ride. Back steps from the builder to the locations and from there to the modes.
namespace Scenes {

/// Registers PLAY's screen, the test-drive button and the location card template. Once per run.
void RegisterRideLaunchScreens();

}  // namespace Scenes
