#pragma once
/// A simulated solid body. Its shape is every enabled collider on its object and on child objects that have no body
/// of their own. Writing its transform teleports it; the physics writes the transform back after each step.
///
/// Forces and accelerations wait for the next physics step (`pendingForce`, `pendingTorque`); impulses and velocity
/// changes take effect at once. Drag and angular drag are rates per second that may exceed 1: each step the velocity
/// is divided by (1 + rate x dt). The body collides on its own object's layer, whatever its children's layers.
#include <cstdint>
#include <memory>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

enum class ForceMode {
  Force,           // N, over the step, scaled by the inverse mass
  Acceleration,    // m/s^2, over the step, whatever the mass
  Impulse,         // N s, at once, scaled by the inverse mass
  VelocityChange,  // m/s, at once, whatever the mass
};

/// Axes along or about which the body may not move; combine with |.
enum class RigidbodyConstraints : std::uint32_t {
  None = 0,
  FreezePositionX = 1U << 1,
  FreezePositionY = 1U << 2,
  FreezePositionZ = 1U << 3,
  FreezeRotationX = 1U << 4,
  FreezeRotationY = 1U << 5,
  FreezeRotationZ = 1U << 6,
  FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
  FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
  FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(flag)) == static_cast<std::uint32_t>(flag);
}

namespace physics_detail {
struct Body;
}

class Rigidbody : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  // Settings.
  float mass() const { return _mass; }  // kg
  void SetMass(float kg);
  float drag = 0;                // per second
  float angularDrag = 0.05F;     // per second
  float maxAngularVelocity = 7;  // rad/s
  bool interpolation = false;    // draw between the last two steps
  bool useGravity() const { return _useGravity; }
  void SetUseGravity(bool use);
  bool isKinematic() const { return _isKinematic; }
  /// A kinematic body follows its transform and MovePosition/MoveRotation, pushes others and is not pushed.
  void SetIsKinematic(bool kinematic);
  RigidbodyConstraints constraints() const { return _constraints; }
  void SetConstraints(RigidbodyConstraints c);
  bool detectCollisions() const { return _detectCollisions; }
  /// Off: the body passes through everything (it still falls and still answers ray casts).
  void SetDetectCollisions(bool detect);

  /// Centre of mass in the object's local axes, m. Until set it is the shape's own centre.
  Vector3 centerOfMass() const;
  void SetCenterOfMass(const Vector3& local);
  /// Back to the centre the shape gives.
  void ResetCenterOfMass();
  /// Principal moments of inertia, kg m^2, as the shape gives them.
  Vector3 inertiaTensor() const;

  // State (world axes).
  Vector3 velocity() const;  // m/s
  void SetVelocity(const Vector3& v);
  Vector3 angularVelocity() const;  // rad/s
  void SetAngularVelocity(const Vector3& w);
  /// The body's pose (its object's origin, not the centre of mass).
  Vector3 position() const;
  Quaternion rotation() const;
  /// Teleports the body and its transform.
  void SetPosition(const Vector3& p);
  void SetRotation(const Quaternion& q);
  Vector3 worldCenterOfMass() const;
  /// Velocity of the body's material at a world point, m/s.
  Vector3 GetPointVelocity(const Vector3& worldPoint) const;
  /// 1 / mass, 0 for kinematic bodies.
  float inverseMass() const;
  /// World inverse inertia tensor, 1 / (kg m^2); zero for kinematic bodies and frozen rotations.
  glm::mat3 inverseInertiaTensorWorld() const;

  // Forces.
  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const Vector3& localForce, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(const Vector3& localTorque, ForceMode mode = ForceMode::Force);
  /// Forces (N) and torques (N m) added since the last step, waiting for it. Gravity is not among them.
  Vector3 pendingForce() const { return _pendingForce; }
  Vector3 pendingTorque() const { return _pendingTorque; }
  /// Changes the velocities at once by a linear impulse (N s) through the centre of mass and an angular impulse
  /// (N m s): what a wheel hands over after solving its own contact.
  void ApplyImpulse(const Vector3& linear, const Vector3& angular);

  // Moving.
  /// Kinematic bodies travel there during the next step, pushing what is in the way; others are teleported there.
  void MovePosition(const Vector3& p);
  void MoveRotation(const Quaternion& q);
  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  /// The simulation's side of this body, for the physics world only.
  physics_detail::Body& body() const { return *_body; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend struct physics_detail::Body;

  /// Brings a body whose shape changed up to date before its mass properties are read.
  void EnsureBuilt() const;

  float _mass = 1;
  bool _useGravity = true;
  bool _isKinematic = false;
  bool _detectCollisions = true;
  RigidbodyConstraints _constraints = RigidbodyConstraints::None;
  Vector3 _pendingForce{0};
  Vector3 _pendingTorque{0};
  std::unique_ptr<physics_detail::Body> _body;
};

}  // namespace engine
