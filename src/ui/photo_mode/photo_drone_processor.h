#pragma once
/// The drone itself: ties the drone camera to its fly controller, ends photo mode and takes the pictures.
#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace UserInterfaceInteraction::PhotoDrone {

class PhotoDroneFlyController;

class PhotoDroneProcessor : public engine::Component {
 public:
  engine::Ref<PhotoDroneFlyController> photoDroneFlyController;

  /// Flies `camera` from now on and switches it on.
  void Init(engine::Camera& camera);
  /// Leaves photo mode: the scene's screens and camera come back, the drone and its camera go.
  void Finish();
  /// Takes a picture through the scene's screenshot service.
  void Capture();

  engine::Camera* targetCamera() const { return _targetCamera.get(); }

 private:
  engine::Ref<engine::Camera> _targetCamera;
};

}  // namespace UserInterfaceInteraction::PhotoDrone
