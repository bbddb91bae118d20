/*
 * Compares the width with the last one handled and writes only on a change; at a ratio of 2, a
 * width of 300 sets sizeDelta.y to 150.
 */
#include "ui/widgets/telemetry_element.h"

#include "engine/scene/game_object.h"

namespace Widgets {

void TelemetryElement::Update() {
  if (!_rectTrans) _rectTrans = GetComponent<engine::RectTransform>();
  if (!_rectTrans) return;
  const float width = _rectTrans->rect().width;
  if (width == _prevWidth) return;
  _rectTrans->sizeDelta.y = width / AspectRatio;
  _prevWidth = width;
}

}  // namespace Widgets
