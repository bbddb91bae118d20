/*
 * Forwards the photo button to PhotoDroneManagement, which looks up the scene's hook itself
 * instead of receiving this object.
 */
#include "ui/photo_mode/photo_drone_dependencies_processor_base.h"

#include "ui/photo_mode/photo_drone_management.h"

namespace UserInterfaceInteraction::PhotoDrone {

void PhotoDroneDependenciesProcessorBase::ActivePhotoDrone() { PhotoDroneManagement::ActivatePhotoDrone(); }

}  // namespace UserInterfaceInteraction::PhotoDrone
