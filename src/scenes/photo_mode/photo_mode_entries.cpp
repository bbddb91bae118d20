#include "engine/scene/scene.h"
#include "scenes/garage/garage_hooks.h"
#include "scenes/photo_mode/photo_mode.h"
#include "scenes/rides/ride_panels.h"
#include "scenes/rides/ride_screens.h"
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
  ExtendPausePanels([](engine::GameObject& screen, engine::RectTransform& buttons) {
    engine::Ref<RidePhotoDroneProcessor> drone = &AddRidePhotoDrone(screen);
    Rides::AddPanelButton(buttons, "photo", "PHOTO", "camera", false, [drone] {
      if (drone) drone->ActivePhotoDrone();
    });
  });
}

RidePhotoDroneProcessor& AddRidePhotoDrone(engine::GameObject& rideScreens) {
  // The hook lives beside the ride's screens, not under them: they are switched off while the drone flies.
  auto& hook = engine::CreateGameObject("RidePhotoDrone").AddComponent<RidePhotoDroneProcessor>();
  hook.targetUI = &rideScreens;
  return hook;
}

}  // namespace Scenes::PhotoMode
