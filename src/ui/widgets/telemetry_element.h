#pragma once
/// Keeps a UI element at a fixed aspect ratio: whenever its laid-out width changes, its height follows.
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace Widgets {

class TelemetryElement : public engine::Component {
 public:
  float AspectRatio = 2;  // width / height

 protected:
  void Update() override;

 private:
  engine::RectTransform* _rectTrans = nullptr;  // found on first use
  float _prevWidth = 0;                         // reference px, the last width handled
};

}  // namespace Widgets
