#pragma once
/// The ray-cast wheel under a car body: a suspension that hangs from its object's position (the hub at full
/// compression) along the body's down axis, a spinning wheel and two friction curves. The wheels of one body are
/// solved together by `WheelSolverHost`; this component holds the set-up and shows the last step's results.
#include "engine/math/math.h"
#include "engine/physics/physic_material.h"
#include "engine/scene/component.h"
#include "vehicle_physics/friction_curve.h"
#include "vehicle_physics/wheel_solver.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine
class WheelSolverHost;

/// The spring of a suspension.
struct JointSpring {
  float spring = 35000;         // N/m
  float damper = 4500;          // N·s/m
  float targetPosition = 0.5F;  // 0 (fully extended) to 1 (fully compressed): where the car rests
};

/// A wheel's last ground contact.
struct WheelHit {
  engine::Vector3 point{0};       // world
  engine::Vector3 normal{0};      // world, zero while airborne
  engine::Vector3 forwardDir{0};  // steered heading in the contact plane
  engine::Vector3 sidewaysDir{0};
  engine::Ref<engine::Collider> collider;
  engine::PhysicMaterialPtr material;
  float force = 0;         // N, suspension load
  float forwardSlip = 0;   // positive in wheelspin, negative under braking
  float sidewaysSlip = 0;  // radians, negative when sliding to the left
};

class WheelCollider : public engine::Component {
 public:
  float radius = 0.33F;             // m
  float mass = 20;                  // kg
  float wheelDampingRate = 0.5F;    // N·m·s
  float suspensionDistance = 0.2F;  // m of travel
  float forceAppPointDistance = 0;  // m; kept for authoring, the push acts at the contact
  JointSpring suspensionSpring{50000, 2500, 0.5F};
  engine::Vector3 center{0};  // local offset of the hub at full compression
  WheelFrictionCurve forwardFriction{0.4F, 1, 0.8F, 0.5F, 1};
  WheelFrictionCurve sidewaysFriction{0.2F, 1, 0.5F, 0.75F, 1};
  float motorTorque = 0;  // N·m
  float brakeTorque = 0;  // N·m, never negative
  float steerAngle = 0;   // degrees, positive to the right

  bool isGrounded() const { return _grounded; }
  /// Fills `hit` with the last contact; false while airborne.
  bool GetGroundHit(WheelHit& hit) const;
  const WheelHit& groundHit() const { return _hit; }
  float rpm() const { return _angularVelocity * 60.0F / (2 * engine::kPi); }
  float angularVelocity() const { return _angularVelocity; }  // rad/s
  /// The body's mass this wheel carries at rest, kg.
  float sprungMass() const { return _sprungMass; }
  /// Suspension length from full compression, m.
  float suspensionLength() const { return _length; }
  /// Where the hub and the wheel's turned and spun rotation are now.
  void GetWorldPose(engine::Vector3& position, engine::Quaternion& rotation) const;
  /// How many sub-steps the wheels of this wheel's body are solved in: `stepsBelowThreshold` while the body moves
  /// slower than `speedThreshold` (m/s), else `stepsAboveThreshold`. The setting is the body's: every wheel under it
  /// takes it.
  void ConfigureVehicleSubsteps(float speedThreshold, int stepsBelowThreshold, int stepsAboveThreshold);
  engine::Rigidbody* attachedRigidbody() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class WheelSolverHost;
  friend struct VehiclePhysicsProbe;

  bool _grounded = false;
  WheelHit _hit;
  float _angularVelocity = 0;  // rad/s
  float _length = 0;
  float _sprungMass = 0;
  float _spinAngle = 0;  // degrees, for the visual pose
  engine::Ref<WheelSolverHost> _host;
  float _substepThreshold = 10;  // m/s
  int _substepsBelow = kWheelSubsteps, _substepsAbove = kWheelSubsteps;
};
