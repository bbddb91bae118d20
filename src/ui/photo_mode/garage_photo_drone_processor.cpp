/*
 * Both members are optional, and mainUI is shown again before onExit runs, so the callback can
 * rearrange the restored screens.
 */
#include "ui/photo_mode/garage_photo_drone_processor.h"

namespace UserInterfaceInteraction::PhotoDrone {

void GaragePhotoDroneProcessor::BeforeEnterToPhotoMode() {
  if (mainUI) mainUI->SetActive(false);
}

void GaragePhotoDroneProcessor::AfterExitFromPhotoMode() {
  if (mainUI) mainUI->SetActive(true);
  if (onExit) onExit();
}

}  // namespace UserInterfaceInteraction::PhotoDrone
