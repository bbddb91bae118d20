/*
 * Two hooks mirror each other around the drone's flight, and each asks the session found in the
 * scene afresh whether it may touch the clock; without such a session only the screens change.
 */
#include "ui/photo_mode/ride_photo_drone_processor.h"

#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "rides/sessions/rode_zuzov_ride_mode_scene_behaviour.h"

namespace UserInterfaceInteraction::PhotoDrone {

bool RidePhotoDroneProcessor::SessionChangesTimeScale() {
  auto* session = engine::FindObjectOfType<Gameplay::Sessions::RodeZuzovRideModeSceneBehaviour>(true);
  return session && session->changeTimeScale;
}

void RidePhotoDroneProcessor::BeforeEnterToPhotoMode() {
  if (targetUI) targetUI->SetActive(false);
  if (SessionChangesTimeScale()) engine::Time::SetTimeScale(0);
}

void RidePhotoDroneProcessor::AfterExitFromPhotoMode() {
  if (targetUI) targetUI->SetActive(true);
  // Restores the fixed 0.05, not a scale remembered on entry.
  if (SessionChangesTimeScale()) engine::Time::SetTimeScale(kPausedTimeScale);
}

}  // namespace UserInterfaceInteraction::PhotoDrone
