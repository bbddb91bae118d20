#pragma once
/// Joints hold a body to another body (or to the world) until they are pulled harder than their break force: a
/// body part that tears off in a crash, a trailer on its hitch. A joint sits on the body's object.
#include <limits>
#include <memory>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

class Rigidbody;

namespace physics_detail {
struct JointSlot;
}

class Joint : public Component {
 public:
  Joint();
  ~Joint() override;

  /// The body this one is held to; none holds it to the world where it stands.
  Ref<Rigidbody> connectedBody;
  /// The joint's point in this object's local axes, m.
  Vector3 anchor{0};
  /// The joint gives way when the solver needs more than this to hold it, N (for a hinge's turning rows too).
  float breakForce = std::numeric_limits<float>::infinity();
  /// Whether the two joined bodies collide with each other.
  bool enableCollision = false;

  bool broken() const { return _broken; }
  /// Raised once when the joint breaks, with the force that broke it (N). The joint then disables itself.
  Event<float> onJointBreak;

  /// Applies changed settings (the connected body, anchor, axis, limits): rebuilt at the next step.
  void Rebuild();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 protected:
  const physics_detail::JointSlot* slot() const { return _slot.get(); }

 private:
  friend class PhysicsWorld;
  friend struct physics_detail::JointSlot;
  bool _broken = false;
  std::unique_ptr<physics_detail::JointSlot> _slot;
};

/// Holds the two bodies in the pose they had when the joint was made.
class FixedJoint : public Joint {};

/// Lets the bodies turn about one axis through the anchor.
class HingeJoint : public Joint {
 public:
  /// The hinge axis in this object's local axes.
  Vector3 axis{1, 0, 0};
  bool useLimits = false;
  float minAngle = 0;  // degrees, from the pose at creation
  float maxAngle = 0;  // degrees
  /// The hinge angle, degrees, from the pose at creation.
  float angle() const;
};

}  // namespace engine
