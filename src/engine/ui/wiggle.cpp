/*
 * Each frame puts the object at its rest pose plus an offset eased between two random points,
 * drawing a new point when a swing is complete. Enabling records the rest pose and disabling
 * restores it. Position changes made by other code in between are overwritten.
 */
#include "engine/ui/wiggle.h"

#include "engine/core/random.h"
#include "engine/scene/application.h"
#include "engine/scene/transform.h"

namespace engine {

void Wiggle::OnEnable() {
  _rest = transform().localPosition();
  _restAngle = transform().localEulerAngles().z;
  _from = _to = Vector3(0);
  // A finished phase makes the first Update draw a target, starting from zero offset.
  _phase = 1;
}

void Wiggle::OnDisable() {
  transform().SetLocalPosition(_rest);
  transform().SetLocalEulerAngles({0, 0, _restAngle});
}

void Wiggle::PickTarget() {
  Random& random = Application::Current().random();
  _from = _to;
  _to = {random.Range(-1.0F, 1.0F) * positionAmplitude.x, random.Range(-1.0F, 1.0F) * positionAmplitude.y,
         random.Range(-1.0F, 1.0F) * rotationAmplitude};
  // With a minimum of 0.5 and a maximum of 0.1, both bounds become 0.1.
  const float lo = std::max(0.0F, std::min(minPositionFrequency, maxPositionFrequency));
  const float hi = std::max(lo, maxPositionFrequency);
  _frequency = random.Range(lo, hi);
  _phase = 0;
}

void Wiggle::Update() {
  const float dt = unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  if (_phase >= 1) PickTarget();
  // A frequency is swings per second; a swing from one point to the next takes half a period.
  _phase = std::min(1.0F, _phase + dt * std::max(_frequency, 1e-4F) * 2);
  // Smoothstep: a phase of 0.25 gives 0.15625, and the zero slope at both ends joins swings
  // without a jerk.
  const float k = _phase * _phase * (3 - 2 * _phase);
  const Vector3 v = _from + (_to - _from) * k;
  transform().SetLocalPosition({_rest.x + v.x, _rest.y + v.y, _rest.z});
  const float angle = _restAngle + v.z;
  transform().SetLocalEulerAngles({0, 0, angle < 0 ? angle + 360 : angle});
}

}  // namespace engine
