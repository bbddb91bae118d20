#pragma once
/// A button's camera move: switches the garage camera to one authored view.
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "ui/garage/cinematic_camera_controller.h"

namespace UserInterfaceInteraction {

class CinematicCameraTransitionStarter : public engine::Component {
 public:
  engine::Ref<CinematicCameraController> cinematicCameraController;
  CinematicCameraViewSetupData viewSetupData;

  void RunCameraTransition();
};

}  // namespace UserInterfaceInteraction
