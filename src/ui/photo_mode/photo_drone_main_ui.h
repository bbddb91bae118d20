#pragma once
/// The drone's screen: switches between the flying controls and a clean preview of the frame, takes the picture
/// with the screen itself hidden, and chooses whether pictures are drawn at the raised render scale.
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
  /// Hides the flying controls to look at the frame, or brings them back.
  void ShowPreview(bool shown);

 protected:
  void OnDestroy() override;
};

}  // namespace UserInterfaceInteraction::PhotoDrone
