/*
 * Passes its stored view to the camera controller and has the anchors re-placed first.
 */
#include "ui/garage/cinematic_camera_transition_starter.h"

namespace UserInterfaceInteraction {

void CinematicCameraTransitionStarter::RunCameraTransition() {
  if (cinematicCameraController) cinematicCameraController->SetView(viewSetupData, true);
}

}  // namespace UserInterfaceInteraction
