/*
 * SetCamera supplies the camera and resets the modes; until then Update, Fly, SetPitchAngle and
 * SetFOV do nothing. The setters only choose speeds and axes, which Fly reads on every frame to
 * turn the camera first and move it second. Either stick may be missing and then counts as
 * centred.
 */
#include "ui/photo_mode/photo_drone_fly_controller.h"

#include "engine/scene/game_object.h"

namespace UserInterfaceInteraction::PhotoDrone {

void PhotoDroneFlyController::SetCamera(engine::Camera& camera) {
  targetCamera = &camera;
  targetCameraTransform = &camera.transform();
  ResetCameraSettings();
}

void PhotoDroneFlyController::SetSlowMovementState(bool state) {
  slowMovementIsOn = state;
  movementSpeed = state ? minMovementSpeed : maxMovementSpeed;
}

void PhotoDroneFlyController::SetSlowRotationMovementState(bool state) {
  slowRotationIsOn = state;
  rotationSpeed = state ? minRotationSpeed : maxRotationSpeed;
}

void PhotoDroneFlyController::SetAdjustHeightState(bool state) {
  adjustHeightIsOn = state;
  // While height is adjusted, the stick is held to its vertical axis, so the drone rises or sinks
  // without sliding sideways.
  if (movementJoystick) {
    movementJoystick->axes = state ? engine::Joystick::Axes::VerticalOnly : engine::Joystick::Axes::Both;
  }
}

void PhotoDroneFlyController::SetPitchAngle(float angle) {
  if (!targetCamera) return;
  const engine::Vector3 euler = targetCameraTransform->eulerAngles();
  // Sets the roll outright instead of adding to it: 15 gives a z angle of -15 however often it is
  // called.
  targetCameraTransform->SetEulerAngles({euler.x, euler.y, -angle});
}

void PhotoDroneFlyController::SetFOV(float angle) {
  if (targetCamera) targetCamera->fieldOfView = angle;
}

void PhotoDroneFlyController::ResetCameraSettings() {
  slowMovementIsOn = slowRotationIsOn = false;
  // Goes through the setter so that the joystick gets both axes back, not just the flag cleared.
  SetAdjustHeightState(false);
  movementSpeed = maxMovementSpeed;
  rotationSpeed = maxRotationSpeed;
}

void PhotoDroneFlyController::Update() {
  if (!targetCamera) return;
  const engine::Vector2 movement = movementJoystick ? movementJoystick->value() : engine::Vector2(0);
  const engine::Vector2 rotation = rotationJoystick ? rotationJoystick->value() : engine::Vector2(0);
  Fly(movement, rotation);
}

void PhotoDroneFlyController::Fly(engine::Vector2 movement, engine::Vector2 rotation) {
  if (!targetCamera) return;
  const engine::Vector3 vertical = adjustHeightIsOn ? engine::Vector3(0, 1, 0) : engine::Vector3(0, 0, 1);
  const engine::Vector3 right(1, 0, 0);
  const engine::Vector3 localMove = movement.y * vertical * movementSpeed + movement.x * right * movementSpeed;

  engine::Vector3 euler = targetCameraTransform->eulerAngles();
  // Squaring widens the gap between the speeds: 0.5 turns 0.25 degrees per frame, while 0.25 turns
  // 0.0625, a quarter of that rather than half.
  const float turn = rotationSpeed * rotationSpeed;
  euler.y += rotation.x * turn;
  euler.x -= rotation.y * turn;  // pushing the stick up tilts the view up
  targetCameraTransform->SetEulerAngles(euler);

  // The rotation is read after the new angles are set, so the move follows the view as just
  // turned. Height therefore also runs along the camera's own up axis, which leans when the view
  // is tilted.
  targetCameraTransform->Translate(targetCameraTransform->rotation() * localMove);
}

}  // namespace UserInterfaceInteraction::PhotoDrone
