#pragma once
/// A button that swaps screens and moves the garage camera: it switches `objToDeactivate` off and, after the camera
/// has been sent to its view, `objToActivate` on `delayTime` seconds later. A delay of 0.1 s or less swaps the
/// screens at once and leaves the camera where it is.
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "ui/garage/cinematic_camera_controller.h"

namespace UserInterfaceInteraction {

class ButtonActionWithCameraAction_UI : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> objToActivate;
  std::vector<engine::Ref<engine::GameObject>> objToDeactivate;
  engine::Ref<CinematicCameraController> cinematicCameraController;
  CinematicCameraViewSetupData viewData;
  float delayTime = 0;  // s of scaled time

  virtual void ButtonAction();

 protected:
  void Awake() override;

 private:
  /// Runs on the persistent routine host, so it completes even when this button's screen is switched off.
  engine::Routine SwitchAfterCameraMove(std::vector<engine::Ref<engine::GameObject>> toActivate,
                                        std::vector<engine::Ref<engine::GameObject>> toDeactivate,
                                        engine::Ref<CinematicCameraController> controller,
                                        CinematicCameraViewSetupData view, float delay);
};

}  // namespace UserInterfaceInteraction
