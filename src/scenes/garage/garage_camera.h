#pragma once
/// The garage camera: a virtual camera riding two orbits round the stage (a wide one for the whole car, a low, tight
/// one for the wheels), the aiming anchors that follow the car on show, and the named views every garage screen
/// frames the car with. A finger dragged across the empty screen turns the orbits round the car. The framing keeps
/// what a view aims at clear of the open screen's panels.
#include "engine/math/math.h"
#include "engine/scene/scene.h"
#include "scenes/garage/garage_framing.h"
#include "ui/garage/cinematic_camera_controller.h"

namespace Scenes {

struct GarageCameraViews {
  engine::Ref<UserInterfaceInteraction::CinematicCameraController> controller;
  engine::Ref<GarageFraming> framing;
  UserInterfaceInteraction::CinematicCameraViewSetupData wholeCar;
  UserInterfaceInteraction::CinematicCameraViewSetupData carList;
  UserInterfaceInteraction::CinematicCameraViewSetupData frontWheels;
  UserInterfaceInteraction::CinematicCameraViewSetupData rearWheels;
  UserInterfaceInteraction::CinematicCameraViewSetupData engine;
  UserInterfaceInteraction::CinematicCameraViewSetupData transmission;
  UserInterfaceInteraction::CinematicCameraViewSetupData suspension;
  UserInterfaceInteraction::CinematicCameraViewSetupData brakes;
  UserInterfaceInteraction::CinematicCameraViewSetupData body;
  UserInterfaceInteraction::CinematicCameraViewSetupData stance;
};

/// Builds the camera operator round the stage at `stage` (m), on the scene's main camera.
GarageCameraViews BuildGarageCamera(engine::Scene& scene, engine::Vector3 stage);

}  // namespace Scenes
