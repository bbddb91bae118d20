/*
 * Turns one finger's position into a deflection no longer than 1, from which LateUpdate places the
 * knob. The first finger accepted owns the stick until it lifts; drags and releases of others
 * leave the value alone.
 */
#include "engine/ui/joystick.h"

#include "engine/scene/game_object.h"

namespace engine {

void Joystick::Follow(Vector2 screenPoint) {
  const auto* rt = GetComponent<RectTransform>();
  Vector2 offset = rt->ScreenToLocal(screenPoint) - rt->rect().center();
  offset.y = -offset.y;  // screen y grows downward; up on the stick is positive
  if (axes == Axes::HorizontalOnly) offset.y = 0;
  if (axes == Axes::VerticalOnly) offset.x = 0;
  const float range = std::max(movementRange, 1.0F);
  const float len = glm::length(offset);
  // Limits the length, not each axis, so diagonals stay on the circle: at range 110, a finger 220
  // to the right gives 1.
  if (len > range) offset *= range / len;
  _value = offset / range;
}

void Joystick::OnPointerDown(const PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (_finger >= 0 || !IsInteractable()) return;
  _finger = e.pointerId;
  Follow(e.position);
}

void Joystick::OnDrag(const PointerEventData& e) {
  if (e.pointerId == _finger) Follow(e.position);
}

void Joystick::OnPointerUp(const PointerEventData& e) {
  Selectable::OnPointerUp(e);
  if (e.pointerId != _finger) return;
  _finger = -1;
  _value = Vector2(0);
}

void Joystick::LateUpdate() {
  if (RectTransform* h = handle.get()) {
    h->SetAnchor({0.5F, 0.5F});
    // Flips y back, since screen y grows downward.
    h->anchoredPosition = {_value.x * movementRange, -_value.y * movementRange};
  }
}

}  // namespace engine
