#pragma once
/// Photo mode in a ride: the ride's screens step aside while the drone flies. A free-drift session that slows time
/// while paused has the world frozen for the photo, and gets its pause speed back afterwards.
#include "engine/scene/game_object.h"
#include "ui/photo_mode/photo_drone_dependencies_processor_base.h"

namespace UserInterfaceInteraction::PhotoDrone {

class RidePhotoDroneProcessor : public PhotoDroneDependenciesProcessorBase {
 public:
  static constexpr float kPausedTimeScale = 0.05F;  // what the free-drift session runs at while paused

  engine::Ref<engine::GameObject> targetUI;  // the ride screens

  void BeforeEnterToPhotoMode() override;
  void AfterExitFromPhotoMode() override;

 private:
  static bool SessionChangesTimeScale();
};

}  // namespace UserInterfaceInteraction::PhotoDrone
