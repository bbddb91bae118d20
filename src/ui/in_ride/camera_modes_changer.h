#pragma once
/// The camera button of a ride screen: steps through the chase-camera presets and shows the preset's number.
#include "engine/scene/component.h"
#include "engine/ui/text.h"

class CameraModesController;

namespace InRideUI {

class CameraModesChanger : public engine::Component {
 public:
  engine::Ref<engine::Text> cameraModePositionNumberText;

  /// The camera button's action: the next preset (after the last, the first), saved as the latest.
  void NextCameraMode();

 protected:
  void Start() override;

 private:
  void ShowNumber(int index);
  engine::Ref<CameraModesController> _cameraModesController;
};

}  // namespace InRideUI
