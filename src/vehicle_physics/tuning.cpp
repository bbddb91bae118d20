// The car's adjustable set-up, axle by axle: track width, suspension travel, camber, springs and dampers.
#include "vehicle_physics/vehicle_physics.h"
#include "vehicle_physics/vehicle_physics_wheel_collider.h"
#include "vehicle_physics/wheel_collider.h"

namespace {
using Slot = engine::Ref<VehiclePhysicsWheelCollider>;

void PlaceAxle(const Slot& left, const Slot& right, engine::Vector3 d, float w) {
  if (left) left->transform().SetLocalPosition({-std::fabs(d.x) - w, d.y, d.z});
  if (right) right->transform().SetLocalPosition({std::fabs(d.x) + w, d.y, d.z});
}

// Hands f the collider, which holds the suspension values, and the wheel component, which holds
// the camber. An empty slot is skipped, so f may run twice, once or not at all.
template <class F>
void ForAxle(const Slot& a, const Slot& b, F&& f) {
  if (a) f(a->wheelCollider(), *a);
  if (b) f(b->wheelCollider(), *b);
}
}  // namespace

// The width is an offset for each side, not the full track. It is stored even when a slot is
// empty, so the getter still returns the last value set.
void VehiclePhysics::SetFrontWheelbaseWidth(float w) {
  m_frontWheelbaseWidth = w;
  PlaceAxle(FrontLeftWheelCollider, FrontRightWheelCollider, frontDefWheelbasePosition, w);
}

void VehiclePhysics::SetRearWheelbaseWidth(float w) {
  m_rearWheelbaseWidth = w;
  PlaceAxle(RearLeftWheelCollider, RearRightWheelCollider, rearDefWheelbasePosition, w);
}

// The left wheel speaks for the whole axle, because the setter writes the same value to both
// sides. Without a left wheel the result is 0, even if the right one is fitted. The other getters
// that read a wheel follow the same rule.
float VehiclePhysics::FrontSuspensionDistance() const {
  return FrontLeftWheelCollider ? FrontLeftWheelCollider->wheelCollider().suspensionDistance : 0;
}
void VehiclePhysics::SetFrontSuspensionDistance(float metres) {
  ForAxle(FrontLeftWheelCollider, FrontRightWheelCollider,
          [metres](WheelCollider& c, VehiclePhysicsWheelCollider&) { c.suspensionDistance = metres; });
}
float VehiclePhysics::RearSuspensionDistance() const {
  return RearLeftWheelCollider ? RearLeftWheelCollider->wheelCollider().suspensionDistance : 0;
}
void VehiclePhysics::SetRearSuspensionDistance(float metres) {
  ForAxle(RearLeftWheelCollider, RearRightWheelCollider,
          [metres](WheelCollider& c, VehiclePhysicsWheelCollider&) { c.suspensionDistance = metres; });
}

float VehiclePhysics::FrontCamberAngle() const { return FrontLeftWheelCollider ? FrontLeftWheelCollider->camber : 0; }
// Camber is kept on the wheel component itself, so the collider argument goes unused here.
void VehiclePhysics::SetFrontCamberAngle(float degrees) {
  ForAxle(FrontLeftWheelCollider, FrontRightWheelCollider,
          [degrees](WheelCollider&, VehiclePhysicsWheelCollider& w) { w.camber = degrees; });
}
float VehiclePhysics::RearCamberAngle() const { return RearLeftWheelCollider ? RearLeftWheelCollider->camber : 0; }
void VehiclePhysics::SetRearCamberAngle(float degrees) {
  ForAxle(RearLeftWheelCollider, RearRightWheelCollider,
          [degrees](WheelCollider&, VehiclePhysicsWheelCollider& w) { w.camber = degrees; });
}

float VehiclePhysics::FrontSuspensionSpring() const {
  return FrontLeftWheelCollider ? FrontLeftWheelCollider->wheelCollider().suspensionSpring.spring : 0;
}
void VehiclePhysics::SetFrontSuspensionSpring(float value) {
  ForAxle(FrontLeftWheelCollider, FrontRightWheelCollider,
          [value](WheelCollider& c, VehiclePhysicsWheelCollider&) { c.suspensionSpring.spring = value; });
}
float VehiclePhysics::RearSuspensionSpring() const {
  return RearLeftWheelCollider ? RearLeftWheelCollider->wheelCollider().suspensionSpring.spring : 0;
}
void VehiclePhysics::SetRearSuspensionSpring(float value) {
  ForAxle(RearLeftWheelCollider, RearRightWheelCollider,
          [value](WheelCollider& c, VehiclePhysicsWheelCollider&) { c.suspensionSpring.spring = value; });
}

float VehiclePhysics::FrontSuspensionDamping() const {
  return FrontLeftWheelCollider ? FrontLeftWheelCollider->wheelCollider().suspensionSpring.damper : 0;
}
// Writes only the damper of suspensionSpring; the stiffness set by SetFrontSuspensionSpring() is
// left as it was.
void VehiclePhysics::SetFrontSuspensionDamping(float value) {
  ForAxle(FrontLeftWheelCollider, FrontRightWheelCollider,
          [value](WheelCollider& c, VehiclePhysicsWheelCollider&) { c.suspensionSpring.damper = value; });
}
float VehiclePhysics::RearSuspensionDamping() const {
  return RearLeftWheelCollider ? RearLeftWheelCollider->wheelCollider().suspensionSpring.damper : 0;
}
void VehiclePhysics::SetRearSuspensionDamping(float value) {
  ForAxle(RearLeftWheelCollider, RearRightWheelCollider,
          [value](WheelCollider& c, VehiclePhysicsWheelCollider&) { c.suspensionSpring.damper = value; });
}
