#pragma once
/// The in-ride screens of the drift, timed drift, racing and test-drive rides, registered as the templates that the
/// ride modes open once a location has loaded. Each is a complete screen: the on-screen controls, the readouts of
/// the ride, the pause panel and the results, wired to the screen's session controller.
namespace Scenes {

void RegisterRideScreens();

}  // namespace Scenes
