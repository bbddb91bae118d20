#pragma once
/// The third-person camera behind the player's car: it trails the car at a distance and height, swings round after
/// it with rotation damping, leans into slides, and shakes briefly when the car hits something. Frame-rate
/// independent, so it reads the same at 30 and 60 frames a second and in slow motion.
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {
struct Collision;
}
class VehiclePhysics;

class ChaseCamera : public engine::Component {
 public:
  float distance = 3.6F;         // m behind the car
  float height = 2;              // m above it
  float heightDamping = 10;      // per second
  float rotationDamping = 5;     // per second
  float tiltMaximum = 15;        // degrees of lean at most
  float tiltMultiplier = 2;      // degrees of lean per m/s of sideways speed
  float yawAngle = 0;            // degrees round the car
  float pitchAngle = 7;          // degrees looking down
  float offsetX = 0;             // m to the side
  float offsetY = 0.5F;          // m up at the look point
  float collisionShake = 0.04F;  // m of shake per m/s of impact speed, at most 0.4 m

  /// The car followed; the scene manager's player unless set.
  void SetTarget(VehiclePhysics* car);
  VehiclePhysics* target() const;
  /// Puts the camera straight to its resting place behind the target (after a teleport).
  void Snap();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void OnCollision(VehiclePhysics& car, const engine::Collision& collision);
  void Place(float dt, bool snap);

  engine::Ref<VehiclePhysics> _target;
  bool _explicitTarget = false;
  float _yaw = 0;     // degrees, smoothed heading
  float _height = 0;  // m, smoothed
  float _tilt = 0;    // degrees
  float _shake = 0;   // m, decays
  bool _placed = false;
};
