#pragma once
/// The garage's settings screen: a panel docked on the right, so the garage stays in view while graphics change,
/// with four pages (graphics, steering, driving, more) and the save button ("save"). The screen that holds it gives
/// the way back, at the top left.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace UserInterfaceInteraction::SettingsScreen {

/// Builds the screen into `area` (a full-screen element) and returns its root; the controls read the settings each
/// time it shows.
engine::GameObject& BuildSettingsScreen(engine::Transform& area);

}  // namespace UserInterfaceInteraction::SettingsScreen
