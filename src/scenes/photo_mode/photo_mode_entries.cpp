#include "engine/scene/scene.h"
#include "engine/ui/widget_kit.h"
#include "scenes/garage/garage_hooks.h"
#include "scenes/photo_mode/photo_mode.h"
#include "ui/photo_mode/garage_photo_drone_processor.h"
#include "ui/photo_mode/ride_photo_drone_processor.h"

namespace Scenes::PhotoMode {

namespace {

using UserInterfaceInteraction::PhotoDrone::GaragePhotoDroneProcessor;
using UserInterfaceInteraction::PhotoDrone::RidePhotoDroneProcessor;

/// The garage's photo tab: opening it hands the view to the drone at once; leaving the drone comes back to the
/// garage's main screen.
void BuildGaragePhotoScreen(GarageDock& dock) {
  // The hook lives beside the garage screens, not under them: they are switched off while the drone flies.
  engine::GameObject& hookObject = engine::CreateGameObject("GaragePhotoDrone");
  auto& hook = hookObject.AddComponent<GaragePhotoDroneProcessor>();
  hook.mainUI = &dock.area.root().gameObject();
  hook.onExit = dock.close;
  dock.hidesTopBar = true;
  dock.onOpen = [ref = engine::Ref<GaragePhotoDroneProcessor>(&hook)] {
    if (ref) ref->ActivePhotoDrone();
  };
}

}  // namespace

void RegisterPhotoMode() {
  RegisterPhotoDroneTemplates();
  RegisterGarageScreen(GarageScreen::PhotoMode, BuildGaragePhotoScreen);
}

engine::Button& BuildRidePhotoButton(engine::Transform& parent, engine::GameObject* rideScreens) {
  engine::GameObject& hookObject = engine::CreateGameObject("RidePhotoDrone");
  auto& hook = hookObject.AddComponent<RidePhotoDroneProcessor>();
  hook.targetUI = rideScreens ? rideScreens : &parent.root().gameObject();
  engine::Button& button = engine::WidgetKit::MakeButton(parent, "photo", "PHOTO", "camera");
  button.onClick.Add(button, [ref = engine::Ref<RidePhotoDroneProcessor>(&hook)] {
    if (ref) ref->ActivePhotoDrone();
  });
  return button;
}

}  // namespace Scenes::PhotoMode
