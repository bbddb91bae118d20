#pragma once
/// Enters photo mode: asks the scene's hook to hide its screens, switches the scene's camera off and puts the drone
/// with its own camera and screen where that camera was, so the photo starts from the current view.
#include "engine/render/camera.h"
#include "ui/photo_mode/photo_drone_dependencies_processor_base.h"

namespace UserInterfaceInteraction::PhotoDrone {

inline constexpr const char* kPhotoDroneControllerTemplate = "PhotoDrone/PhotoDroneController";
inline constexpr const char* kPhotoDroneCameraTemplate = "PhotoDrone/PhotoDroneCamera";

class PhotoDroneManagement {
 public:
  /// The scene camera that was active before photo mode (kept from the last entry).
  static engine::Ref<engine::Camera>& latestActiveCamera();
  /// The scene hook found at the last entry.
  static engine::Ref<PhotoDroneDependenciesProcessorBase>& _temp();

  static void ActivatePhotoDrone();
  /// Brings the scene's screens and camera back without destroying the drone.
  static void RemoveDrone();

 private:
  static engine::Camera& CreateDroneCamera();
};

}  // namespace UserInterfaceInteraction::PhotoDrone
