/*
 * Turns finger motion round the wheel's centre into a clamped steering angle. A press claims the
 * wheel for one pointer and stores its bearing, drags add the change in bearing, and Update
 * springs the angle back to zero once that pointer is let go.
 */
#include "engine/ui/steering_wheel.h"

#include <cmath>

#include "engine/scene/application.h"
#include "engine/scene/game_object.h"

namespace engine {

float SteeringWheel::FingerAngle(Vector2 screenPoint) const {
  const auto* rt = GetComponent<RectTransform>();
  const Vector2 d = rt->ScreenToLocal(screenPoint) - rt->rect().center();
  // Degrees clockwise from straight up (screen y grows downward).
  return std::atan2(d.x, -d.y) * kRad2Deg;
}

void SteeringWheel::OnPointerDown(const PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (_finger >= 0 || !IsInteractable()) return;
  _finger = e.pointerId;
  _lastFinger = FingerAngle(e.position);
}

void SteeringWheel::OnDrag(const PointerEventData& e) {
  if (e.pointerId != _finger) return;
  const float now = FingerAngle(e.position);
  // The bearing jumps between 180 and -180 straight down, so the turn is summed from differences.
  _angle = Clamp(_angle + DeltaAngle(_lastFinger, now), -maxAngle, maxAngle);
  _lastFinger = now;
}

void SteeringWheel::OnPointerUp(const PointerEventData& e) {
  Selectable::OnPointerUp(e);
  if (e.pointerId == _finger) _finger = -1;
}

void SteeringWheel::Update() {
  Selectable::Update();
  if (_finger < 0) _angle = MoveTowards(_angle, 0, returnSpeed * Time::unscaledDeltaTime());
  // Negative angles are passed on as their positive equivalent: -90 becomes 270.
  if (RectTransform* w = wheel.get()) w->transform().SetLocalEulerAngles({0, 0, _angle < 0 ? _angle + 360 : _angle});
}

}  // namespace engine
