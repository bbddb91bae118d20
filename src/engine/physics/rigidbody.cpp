/*
 * Puts a component's mass, motion and pose on top of a Bullet rigid body that it owns from
 * construction. Bullet simulates a frame centred on the mass, while callers see the object's own
 * frame, and the principal offset converts between the two. Mass, constraint and velocity calls
 * change the Bullet body at once, whereas gravity, kinematic and collision switches are marked on
 * the physics world. Continuous forces pile up in pending sums, but impulses alter velocity
 * immediately. Getters that depend on the shape first call EnsureBuilt, so that a stale body is
 * refreshed before it is read.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/simulation.h"
#include "engine/scene/game_object.h"

namespace engine {
using physics_detail::FromBt;
using physics_detail::ToBt;

namespace {

/// A NaN or infinity handed to a body would spread through the simulation and never leave: refuse it.
bool Accept(const Vector3& v, const char* what, const Rigidbody& rb) {
  if (IsFinite(v)) return true;
  Log::Warning("{} of {} ignored: not a finite value", what, rb.gameObject().name());
  return false;
}

bool Accept(const Quaternion& q, const char* what, const Rigidbody& rb) {
  if (IsFinite(q)) return true;
  Log::Warning("{} of {} ignored: not a finite value", what, rb.gameObject().name());
  return false;
}

}  // namespace

namespace physics_detail {

// The small sphere and unit mass give Bullet a complete body before any collider is known, so
// velocity and mass can be set from the start. No motion state is passed, so poses are read and
// written through the two pose methods below.
Body::Body(Rigidbody& owner) : rigidbody(&owner) {
  placeholder = std::make_unique<btSphereShape>(0.05F);
  btRigidBody::btRigidBodyConstructionInfo ci(1, nullptr, placeholder.get(), btVector3(0.1F, 0.1F, 0.1F));
  ci.m_linearDamping = 0;  // drag is ours, as a rate
  ci.m_angularDamping = 0;
  body = std::make_unique<btRigidBody>(ci);
  body->setSleepingThresholds(0.05F, 0.05F);
  // Bullet runs its contact-added callback only when one of the two touching objects carries this
  // flag.
  body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
  info.body = &owner;
  body->setUserPointer(&info);
}

Body::~Body() = default;

btTransform Body::ObjectPose() const { return body->getWorldTransform() * principal.inverse(); }

void Body::SetObjectPose(const btTransform& objectPose, bool resetMotion) {
  const btTransform frame = objectPose * principal;
  body->setWorldTransform(frame);
  // Moves the interpolation pose along with the body, so a teleport leaves no gap between the two
  // that could pass for motion.
  if (resetMotion) body->setInterpolationWorldTransform(frame);
}

void Body::ApplyMassProperties() {
  const Rigidbody& rb = *rigidbody;
  if (rb.isKinematic()) {
    // Zero mass gives Bullet an inverse mass of 0, so contacts and impulses cannot push a
    // kinematic body.
    body->setMassProps(0, btVector3(0, 0, 0));
  } else {
    const float mass = std::max(rb.mass(), 1e-6F);
    // unitInertia is the inertia for 1 kg, so a new mass needs only a multiplication and no
    // rebuild of the shape.
    body->setMassProps(mass, ToBt(unitInertia * mass));
  }
  // Bullet caches the world inertia tensor, and setMassProps changes only the local one.
  body->updateInertiaTensor();
  ApplyConstraints();
}

// A factor of 0 blocks an axis and 1 leaves it free: FreezePositionY alone gives a linear factor
// of (1, 0, 1).
void Body::ApplyConstraints() {
  const RigidbodyConstraints c = rigidbody->constraints();
  body->setLinearFactor(btVector3(HasFlag(c, RigidbodyConstraints::FreezePositionX) ? 0 : 1,
                                  HasFlag(c, RigidbodyConstraints::FreezePositionY) ? 0 : 1,
                                  HasFlag(c, RigidbodyConstraints::FreezePositionZ) ? 0 : 1));
  body->setAngularFactor(btVector3(HasFlag(c, RigidbodyConstraints::FreezeRotationX) ? 0 : 1,
                                   HasFlag(c, RigidbodyConstraints::FreezeRotationY) ? 0 : 1,
                                   HasFlag(c, RigidbodyConstraints::FreezeRotationZ) ? 0 : 1));
}

}  // namespace physics_detail

Rigidbody::Rigidbody() : _body(std::make_unique<physics_detail::Body>(*this)) {}
Rigidbody::~Rigidbody() = default;

// Does nothing when the shape is current. Without a physics world the getters answer from the body
// as it stands.
void Rigidbody::EnsureBuilt() const {
  if (!_body->shapeDirty) return;
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->Refresh();
}

void Rigidbody::OnEnable() { PhysicsWorld::Current().AddBody(*this); }

// Uses Find rather than Current, because disabling a body must not add a physics module to the
// application.
void Rigidbody::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->RemoveBody(*this);
}

void Rigidbody::SetMass(float kg) {
  // Zero and negative masses become 1e-6 kg, since Bullet takes a mass of 0 to mean immovable.
  _mass = std::max(kg, 1e-6F);
  _body->ApplyMassProperties();
}

void Rigidbody::SetUseGravity(bool use) {
  _useGravity = use;
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->MarkBodyChanged(*this);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  if (_isKinematic == kinematic) return;
  _isKinematic = kinematic;
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->MarkBodyChanged(*this);
}

void Rigidbody::SetConstraints(RigidbodyConstraints c) {
  _constraints = c;
  _body->ApplyConstraints();
}

void Rigidbody::SetDetectCollisions(bool detect) {
  if (_detectCollisions == detect) return;
  _detectCollisions = detect;
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->MarkBodyChanged(*this);
}

Vector3 Rigidbody::centerOfMass() const {
  EnsureBuilt();
  return _body->centerOverridden ? _body->centerOfMass : _body->shapeCenter;
}

void Rigidbody::SetCenterOfMass(const Vector3& local) {
  EnsureBuilt();
  // Moving the pivot keeps the object where it is: the simulated frame shifts under it.
  const btTransform pose = _body->ObjectPose();
  _body->centerOverridden = true;
  _body->centerOfMass = local;
  _body->principal.setOrigin(ToBt(local));
  _body->shapeDirty = true;
  _body->SetObjectPose(pose, false);
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->MarkBodyChanged(*this);
}

void Rigidbody::ResetCenterOfMass() {
  _body->centerOverridden = false;
  SetCenterOfMass(_body->shapeCenter);
  // SetCenterOfMass turns the override on again, so it is cleared a second time to let the centre
  // follow the shape.
  _body->centerOverridden = false;
}

Vector3 Rigidbody::inertiaTensor() const {
  EnsureBuilt();
  return _body->unitInertia * _mass;
}

Vector3 Rigidbody::velocity() const { return FromBt(_body->body->getLinearVelocity()); }
void Rigidbody::SetVelocity(const Vector3& v) {
  if (!Accept(v, "velocity", *this)) return;
  _body->body->setLinearVelocity(ToBt(v));
  // Only a non-zero velocity wakes the body, so writing zero to a sleeping one leaves it asleep.
  if (glm::dot(v, v) > 0) _body->body->activate();
}
Vector3 Rigidbody::angularVelocity() const { return FromBt(_body->body->getAngularVelocity()); }
void Rigidbody::SetAngularVelocity(const Vector3& w) {
  if (!Accept(w, "angular velocity", *this)) return;
  _body->body->setAngularVelocity(ToBt(w));
  if (glm::dot(w, w) > 0) _body->body->activate();
}

Vector3 Rigidbody::position() const {
  EnsureBuilt();
  return FromBt(_body->ObjectPose().getOrigin());
}
Quaternion Rigidbody::rotation() const {
  EnsureBuilt();
  return physics_detail::FromBt(_body->ObjectPose().getRotation());
}

// Writes both the transform and the Bullet body, so position() gives the new place without waiting
// for a step. Velocity is kept.
void Rigidbody::SetPosition(const Vector3& p) {
  if (!Accept(p, "position", *this)) return;
  transform().SetPosition(p);  // the next step sees the write and teleports the body
  btTransform pose = _body->ObjectPose();
  pose.setOrigin(ToBt(p));
  _body->SetObjectPose(pose, true);
  _body->body->activate();
}

// Turns about the object's origin, not its centre of mass. With the centre 1 m along +z, a quarter
// turn about +y swings it to 1 m along +x.
void Rigidbody::SetRotation(const Quaternion& q) {
  if (!Accept(q, "rotation", *this)) return;
  transform().SetRotation(q);
  btTransform pose = _body->ObjectPose();
  pose.setRotation(ToBt(Normalized(q)));
  _body->SetObjectPose(pose, true);
  _body->body->activate();
}

Vector3 Rigidbody::worldCenterOfMass() const {
  EnsureBuilt();
  return FromBt(_body->body->getCenterOfMassPosition());
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
  EnsureBuilt();
  // Bullet wants the offset from the centre of mass in world axes and returns v + w × r. A body
  // spinning at (0, 2, 0) gives (0, 0, -2) at offset (1, 0, 0).
  const btVector3 r = ToBt(worldPoint) - _body->body->getCenterOfMassPosition();
  return FromBt(_body->body->getVelocityInLocalPoint(r));
}

float Rigidbody::inverseMass() const {
  EnsureBuilt();
  return _body->body->getInvMass();
}

glm::mat3 Rigidbody::inverseInertiaTensorWorld() const {
  EnsureBuilt();
  // From the current orientation rather than Bullet's cached tensor, which lags a teleport.
  const btMatrix3x3& basis = _body->body->getWorldTransform().getBasis();
  const btVector3 inv = _body->body->getInvInertiaDiagLocal() * _body->body->getAngularFactor();
  // Rotates the local diagonal into world axes as R · D · Rᵀ; scaled() multiplies the columns of R
  // by the diagonal.
  const btMatrix3x3 world = basis.scaled(inv) * basis.transpose();
  glm::mat3 out;
  for (int c = 0; c < 3; ++c) {
    // glm indexes by column first and Bullet by row first, hence the swapped indices.
    for (int r = 0; r < 3; ++r) out[c][r] = world[r][c];
  }
  return out;
}

// Forces -------------------------------------------------------------------------------------------------------------

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  if (!Accept(force, "force", *this)) return;
  if (_isKinematic) return;
  btRigidBody& b = *_body->body;
  // On a 1000 kg body, an Impulse of 5000 and a VelocityChange of 5 both add 5 m/s at once. Force
  // and Acceleration only add to the pending sum, so velocity() does not change yet.
  switch (mode) {
    case ForceMode::Force:
      _pendingForce += force;
      break;
    case ForceMode::Acceleration:
      _pendingForce += force * _mass;
      break;
    case ForceMode::Impulse:
      b.setLinearVelocity(b.getLinearVelocity() + ToBt(force) * b.getInvMass() * b.getLinearFactor());
      break;
    case ForceMode::VelocityChange:
      b.setLinearVelocity(b.getLinearVelocity() + ToBt(force) * b.getLinearFactor());
      break;
  }
  b.activate();
}

void Rigidbody::AddRelativeForce(const Vector3& localForce, ForceMode mode) {
  AddForce(transform().TransformDirection(localForce), mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode) {
  // Checked before anything is applied, or a bad point would lose the torque but still let the
  // force through.
  if (!Accept(worldPoint, "force position", *this)) return;
  AddForce(force, mode);
  // A force of (0, 0, 10) applied 2 m along +x from the centre of mass adds a torque of (0, -20,
  // 0).
  AddTorque(glm::cross(worldPoint - worldCenterOfMass(), force), mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  if (!Accept(torque, "torque", *this)) return;
  if (_isKinematic) return;
  btRigidBody& b = *_body->body;
  switch (mode) {
    case ForceMode::Force:
      _pendingTorque += torque;
      break;
    case ForceMode::Acceleration: {
      // The torque that gives this angular acceleration: the world inertia tensor times it.
      const btMatrix3x3& basis = b.getWorldTransform().getBasis();
      // The inertia is diagonal only in the body frame, so the acceleration is turned into it,
      // scaled per axis and turned back.
      const btVector3 local = basis.transpose() * ToBt(torque);
      const btVector3 inertia = ToBt(inertiaTensor());
      _pendingTorque += FromBt(basis * (local * inertia));
      break;
    }
    case ForceMode::Impulse:
      b.setAngularVelocity(b.getAngularVelocity() + ToBt(inverseInertiaTensorWorld() * torque));
      break;
    case ForceMode::VelocityChange:
      b.setAngularVelocity(b.getAngularVelocity() + ToBt(torque) * b.getAngularFactor());
      break;
  }
  b.activate();
}

void Rigidbody::AddRelativeTorque(const Vector3& localTorque, ForceMode mode) {
  AddTorque(transform().TransformDirection(localTorque), mode);
}

void Rigidbody::ApplyImpulse(const Vector3& linear, const Vector3& angular) {
  // Both parts are checked first, so a bad angular part cannot leave half an impulse applied.
  if (!Accept(linear, "impulse", *this) || !Accept(angular, "angular impulse", *this)) return;
  if (_isKinematic) return;
  btRigidBody& b = *_body->body;
  b.setLinearVelocity(b.getLinearVelocity() + ToBt(linear) * b.getInvMass() * b.getLinearFactor());
  b.setAngularVelocity(b.getAngularVelocity() + ToBt(inverseInertiaTensorWorld() * angular));
  b.activate();
}

// Moving -------------------------------------------------------------------------------------------------------------

void Rigidbody::MovePosition(const Vector3& p) {
  if (!Accept(p, "move", *this)) return;
  if (_isKinematic) {
    // The first move since the last target fills in the current rotation to make the target pose
    // complete. A later MoveRotation finds hasTarget set and keeps this position, so the two calls
    // work in either order.
    if (!_body->hasTarget) _body->targetRotation = rotation();
    _body->hasTarget = true;
    _body->targetPosition = p;
  } else {
    SetPosition(p);
  }
}

void Rigidbody::MoveRotation(const Quaternion& q) {
  if (!Accept(q, "turn", *this)) return;
  if (_isKinematic) {
    if (!_body->hasTarget) _body->targetPosition = position();
    _body->hasTarget = true;
    _body->targetRotation = Normalized(q);
  } else {
    SetRotation(q);
  }
}

void Rigidbody::Sleep() {
  if (_isKinematic) return;
  _body->body->setLinearVelocity(btVector3(0, 0, 0));
  _body->body->setAngularVelocity(btVector3(0, 0, 0));
  _body->body->setActivationState(ISLAND_SLEEPING);
}

// Forced, because a plain activate() is ignored by Bullet for static and kinematic objects.
void Rigidbody::WakeUp() { _body->body->activate(true); }

bool Rigidbody::IsSleeping() const { return !_body->body->isActive(); }

}  // namespace engine
