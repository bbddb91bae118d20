#pragma once
/// Flies the drone camera from its two on-screen sticks: the movement stick slides it forward and sideways (or up and
/// down while height is adjusted), the rotation stick turns and tilts it. Amounts are per frame and not scaled by
/// the frame time, so the drone flies while the world is frozen (time scale 0).
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/ui/joystick.h"

namespace UserInterfaceInteraction::PhotoDrone {

class PhotoDroneFlyController : public engine::Component {
 public:
  engine::Ref<engine::Camera> targetCamera;
  engine::Transform* targetCameraTransform = nullptr;  // the camera's own transform, valid while targetCamera is
  bool slowMovementIsOn = false;
  bool slowRotationIsOn = false;
  bool adjustHeightIsOn = false;  // the movement stick's vertical axis moves up and down
  engine::Ref<engine::Joystick> movementJoystick;
  engine::Ref<engine::Joystick> rotationJoystick;
  float movementSpeed = 0.1F;      // m per frame at full deflection
  float rotationSpeed = 0.5F;      // its square is degrees per frame at full deflection
  float maxMovementSpeed = 1;      // m per frame: normal movement
  float maxRotationSpeed = 0.5F;   // normal rotation
  float minMovementSpeed = 0.1F;   // m per frame: slow movement
  float minRotationSpeed = 0.25F;  // slow rotation

  virtual void SetCamera(engine::Camera& camera);
  virtual void SetSlowMovementState(bool state);
  virtual void SetSlowRotationMovementState(bool state);
  virtual void SetAdjustHeightState(bool state);
  /// Rolls the view about its viewing axis by -`angle` degrees, keeping its heading and tilt.
  virtual void SetPitchAngle(float angle);
  /// The drone camera's vertical field of view, degrees.
  virtual void SetFOV(float angle);
  /// Flags off, normal speeds.
  virtual void ResetCameraSettings();

  /// One frame of flight for stick deflections (-1..1 each; y is up on the stick).
  void Fly(engine::Vector2 movement, engine::Vector2 rotation);

 protected:
  void Update() override;
};

}  // namespace UserInterfaceInteraction::PhotoDrone
