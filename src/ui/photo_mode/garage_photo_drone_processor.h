#pragma once
/// Photo mode in the garage: the garage's screens step aside while the drone flies.
#include <functional>

#include "engine/scene/game_object.h"
#include "ui/photo_mode/photo_drone_dependencies_processor_base.h"

namespace UserInterfaceInteraction::PhotoDrone {

class GaragePhotoDroneProcessor : public PhotoDroneDependenciesProcessorBase {
 public:
  engine::Ref<engine::GameObject> mainUI;  // the garage screens
  /// Run once the screens are back, so the garage returns to its main screen rather than an empty photo screen.
  std::function<void()> onExit;

  void BeforeEnterToPhotoMode() override;
  void AfterExitFromPhotoMode() override;
};

}  // namespace UserInterfaceInteraction::PhotoDrone
