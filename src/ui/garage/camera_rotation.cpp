/*
 * Turns its object about its own up axis from two sources: a decaying speed fed by finger travel,
 * and a constant idle spin. Update samples the touch, decays the speed and then applies both
 * turns. HoldAtRest clears the speed and blocks the idle part.
 */
#include "ui/garage/camera_rotation.h"

#include "engine/input/input.h"
#include "engine/scene/application.h"
#include "engine/scene/transform.h"

namespace UserInterfaceInteraction {

void camera_rotation::Awake() { _rest = transform().localRotation(); }

void camera_rotation::HoldAtRest(bool hold) {
  _holdingAtRest = hold;
  if (!hold) return;
  theSpeed = engine::Vector3{0};
  transform().SetLocalRotation(_rest);
}

void camera_rotation::Update() {
  const float f = engine::Clamp(lerpSpeed, 0.0F, 1.0F);
  const int touches = engine::Input::touchCount();
  if (touches == 1) {
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (!engine::Input::IsPointerOverUI(touch.pointerId)) {
      if (touch.phase == engine::PointerPhase::Moved) {
        theSpeed = {touch.deltaPosition.x, 0, 0};
      } else if (touch.phase == engine::PointerPhase::Stationary) {
        theSpeed *= 1 - f;
      }
    }
  }
  // Runs on dragging frames too: with the defaults, 20 pixels become 19, which turns the object
  // 0.95 degrees.
  theSpeed *= 1 - f;
  engine::Transform& t = transform();
  // The count is tested first, so touch 0 is read only when a touch exists.
  if (!_holdingAtRest && (touches == 0 || engine::Input::IsPointerOverUI(engine::Input::GetTouch(0).pointerId))) {
    t.RotateAround(t.position(), t.up(), kIdleSpinDegreesPerSecond * engine::Time::deltaTime());
  }
  const engine::Vector3 turn = t.up() * theSpeed.x * rotationSpeed;
  const float degrees = glm::length(turn);
  // The direction sits in the axis and the angle is its length; the test avoids dividing by zero
  // at standstill.
  if (degrees > 0) t.RotateAround(t.position(), turn / degrees, degrees);
}

}  // namespace UserInterfaceInteraction
