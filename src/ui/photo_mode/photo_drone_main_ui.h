#pragma once
/// The drone's screen: takes the picture with the screen itself hidden, and chooses whether pictures are drawn at the
/// raised render scale. Its buttons switch between the flying controls and a clean preview of the frame.
#include "engine/scene/game_object.h"
#include "ui/photo_mode/photo_drone_processor.h"

namespace UserInterfaceInteraction::PhotoDrone {

class PhotoDroneMainUI : public engine::Component {
 public:
  engine::Ref<PhotoDroneProcessor> photoDroneProcessor;
  engine::Ref<engine::GameObject> droneControllerUIPanel;  // sticks, toggles and sliders
  engine::Ref<engine::GameObject> previewPanel;            // what stays on screen while the frame is previewed

  /// Takes the picture without this screen in it.
  void Capture();
  /// Pictures at the raised render scale (sharper than the screen) while on; back off when this screen goes.
  void IncreaseRenderScale(bool state);

 protected:
  void OnDestroy() override;
};

}  // namespace UserInterfaceInteraction::PhotoDrone
