/*
 * Ties a joint's enabling and disabling to its registration in the physics world, and reads a
 * hinge's angle from the solver's constraint.
 */
#include "engine/physics/joints.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/simulation.h"

namespace engine {

Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::OnEnable() {
  if (!_broken) PhysicsWorld::Current().AddJoint(*this);
}

void Joint::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->RemoveJoint(*this);
}

void Joint::Rebuild() {
  PhysicsWorld* world = PhysicsWorld::Find();
  if (!world || !isActiveAndEnabled() || _broken) return;
  // Removal drops the built constraint, so the next refresh makes a new one from the current
  // settings.
  world->RemoveJoint(*this);
  world->AddJoint(*this);
}

float HingeJoint::angle() const {
  const physics_detail::JointSlot* s = slot();
  if (!s || !s->constraint) return 0;
  return static_cast<btHingeConstraint*>(s->constraint.get())->getHingeAngle() * kRad2Deg;
}

}  // namespace engine
