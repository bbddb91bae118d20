#pragma once
/// Photo mode's screens and their wiring: the drone and its camera as templates, the garage's photo screen, and the
/// photo button of every ride's pause panel.
namespace engine {
class GameObject;
}  // namespace engine
namespace UserInterfaceInteraction::PhotoDrone {
class RidePhotoDroneProcessor;
}

namespace Scenes::PhotoMode {

/// The drone templates, the garage's photo screen and the rides' photo button; once, from the scene catalogue.
void RegisterPhotoMode();
/// Builds the drone's two templates ("PhotoDrone/PhotoDroneController", "PhotoDrone/PhotoDroneCamera").
void RegisterPhotoDroneTemplates();

/// Puts photo mode's hook into the current scene, beside `rideScreens` (a ride's screens, hidden while the drone
/// flies); its ActivePhotoDrone enters photo mode from the ride's view.
UserInterfaceInteraction::PhotoDrone::RidePhotoDroneProcessor& AddRidePhotoDrone(engine::GameObject& rideScreens);

}  // namespace Scenes::PhotoMode
