#pragma once
/// The in-ride screens of the drift, timed drift, racing and test-drive rides, registered as the templates that the
/// ride modes open once a location has loaded. Each is a complete screen: the on-screen controls, the readouts of
/// the ride, the pause panel and the results, wired to the screen's session controller.
#include <functional>

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Scenes {

void RegisterRideScreens();

/// Something more a pause panel offers (a photo, say): `extend` runs for every pause panel built from now on, with
/// the screen's root and the panel's column of buttons, where Rides::AddPanelButton adds one before GARAGE.
using PausePanelExtension = std::function<void(engine::GameObject& screen, engine::RectTransform& buttons)>;
void ExtendPausePanels(PausePanelExtension extend);

}  // namespace Scenes
