#pragma once
/// Photo mode's screens and their wiring: the drone and its camera as templates, the garage's photo screen, and the
/// photo button that a ride's pause panel offers.
namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

namespace Scenes::PhotoMode {

/// The drone templates and the garage's photo screen; once, from the scene catalogue.
void RegisterPhotoMode();
/// Builds the drone's two templates ("PhotoDrone/PhotoDroneController", "PhotoDrone/PhotoDroneCamera").
void RegisterPhotoDroneTemplates();

/// A photo button under `parent` (a ride's pause panel) that enters photo mode from the ride's view. `rideScreens`
/// are hidden while the drone flies; when none is given, the canvas `parent` belongs to. Position it through its
/// RectTransform.
engine::Button& BuildRidePhotoButton(engine::Transform& parent, engine::GameObject* rideScreens = nullptr);

}  // namespace Scenes::PhotoMode
