/*
 * Turns the wheels of one car body into a single impulse per physics step. Step first splits the
 * body's mass over the wheels, then casts a ray for each and copies its settings into _solve, runs
 * SolveWheels on that array and writes the results back. Entry i of _solve belongs to entry i of
 * _wheels, so both change size together when a wheel joins or leaves. The step callback is
 * registered on enable and taken back on disable.
 */
#include "vehicle_physics/wheel_solver_host.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "vehicle_physics/wheel_collider.h"

using engine::Vector3;

namespace {
/// Wheels see the world but not cars, their own body included.
constexpr std::uint32_t kGroundMask = ~(engine::LayerMask::Of(engine::PhysicsWorld::kCarLayerA) |
                                        engine::LayerMask::Of(engine::PhysicsWorld::kCarLayerB));
}  // namespace

// Looking for an existing host first is what brings the wheels of one body into the same solve.
// The result is null while the wheel has no body, so callers have to check it.
WheelSolverHost* WheelSolverHost::For(WheelCollider& wheel) {
  engine::Rigidbody* body = wheel.attachedRigidbody();
  if (!body) return nullptr;
  if (auto* host = body->GetComponent<WheelSolverHost>()) return host;
  return &body->gameObject().AddComponent<WheelSolverHost>();
}

// A wheel already in the list is not added again, so it cannot be solved twice in a step. The list
// holds plain pointers and owns nothing: a wheel must be removed before it is destroyed.
void WheelSolverHost::Add(WheelCollider& wheel) {
  if (std::find(_wheels.begin(), _wheels.end(), &wheel) == _wheels.end()) _wheels.push_back(&wheel);
  _solve.resize(_wheels.size());
}

void WheelSolverHost::Remove(WheelCollider& wheel) {
  std::erase(_wheels, &wheel);
  _solve.resize(_wheels.size());
}

void WheelSolverHost::OnEnable() {
  _body = GetComponent<engine::Rigidbody>();
  _callback = engine::PhysicsWorld::Current().AddStepCallback(*this, [this](float dt) { Step(dt); });
}

void WheelSolverHost::OnDisable() {
  if (engine::PhysicsWorld* world = engine::PhysicsWorld::Find()) world->RemoveStepCallback(_callback);
}

void WheelSolverHost::ShareSprungMass() {
  // The static load on each wheel: the least-squares split of the weight that balances the body's moments about its
  // centre of mass. Ride height then follows travel and target position, not the spring.
  engine::Rigidbody& body = *_body;
  const engine::Transform& t = body.transform();
  const Vector3 com = body.centerOfMass();
  glm::mat3 aat(0);
  for (WheelCollider* w : _wheels) {
    // Positions are taken in the body's own axes relative to its centre of mass, so the shares do
    // not change as the car turns.
    const Vector3 p = t.InverseTransformPoint(w->transform().TransformPoint(w->center)) - com;
    const Vector3 row(1, p.x, p.z);
    aat += glm::outerProduct(row, row);
  }
  const float mass = body.mass();
  // Fewer than three wheels, or wheels all in one line, give a matrix without an inverse. The mass
  // is then shared equally: 1200 on two wheels is 600 each.
  const bool solvable = std::fabs(glm::determinant(aat)) > 1e-9F;
  const Vector3 lambda = solvable ? glm::inverse(aat) * Vector3(mass, 0, 0) : Vector3(0);
  for (WheelCollider* w : _wheels) {
    const Vector3 p = t.InverseTransformPoint(w->transform().TransformPoint(w->center)) - com;
    // With mass 1200, two wheels at z = 1 and two at z = -2, both pairs at x = ±1, the front
    // wheels get 400 each and the rear 200. A wheel for which the balance asks a negative load
    // gets zero.
    w->_sprungMass =
        solvable ? std::max(0.0F, glm::dot(Vector3(1, p.x, p.z), lambda)) : mass / static_cast<float>(_wheels.size());
  }
}

void WheelSolverHost::CastRays() {
  const engine::PhysicsWorld& world = engine::PhysicsWorld::Current();
  const engine::Transform& bodyTransform = _body->transform();
  const Vector3 up = bodyTransform.up();
  for (std::size_t i = 0; i < _wheels.size(); ++i) {
    WheelCollider& w = *_wheels[i];
    WheelSolverWheel& s = _solve[i];
    const Vector3 origin = w.transform().TransformPoint(w.center);
    engine::RaycastHit hit;
    // The ray covers full travel plus the radius. With travel 0.2 and radius 0.3 it reaches 0.5,
    // and a hit at 0.4 leaves a suspension length of 0.1.
    const float reach = w.suspensionDistance + w.radius;
    s.grounded = world.Raycast(origin, -up, reach, hit, kGroundMask);
    const engine::Quaternion steer = w.transform().rotation() * engine::Euler(0, w.steerAngle, 0);
    if (s.grounded) {
      s.point = hit.point;
      s.normal = hit.normal;
      s.length = engine::Clamp(hit.distance - w.radius, 0.0F, w.suspensionDistance);
      const Vector3 heading = engine::ProjectOnPlane(steer * engine::kForward, hit.normal);
      const float len = glm::length(heading);
      // A wheel pointing straight along the ground normal has almost no heading left in the plane;
      // the body's forward stands in so that nothing is divided by zero.
      s.forward = len > 1e-6F ? heading / len : bodyTransform.forward();
      s.right = glm::cross(hit.normal, s.forward);
      w._hit.collider = hit.collider;
      w._hit.material = hit.material;
    } else {
      s.length = w.suspensionDistance;
      w._hit.collider.Reset();
      w._hit.material.reset();
    }
    s.travel = w.suspensionDistance;
    // A target of 0.5 on 0.2 of travel rests at a length of 0.1; a target of 0 rests fully
    // extended.
    s.rest = w.suspensionDistance * (1 - w.suspensionSpring.targetPosition);
    s.spring = w.suspensionSpring.spring;
    s.damper = w.suspensionSpring.damper;
    s.sprungMass = w._sprungMass;
    s.radius = w.radius;
    // Half of mass times radius squared, as for a solid disc: 20 and 0.3 give 0.9. The floor keeps
    // the inertia positive for a wheel without mass or radius.
    s.inertia = std::max(1e-3F, w.mass * w.radius * w.radius / 2);
    s.dampingRate = w.wheelDampingRate;
    s.motorTorque = w.motorTorque;
    s.brakeTorque = std::max(0.0F, w.brakeTorque);
    s.forwardFriction = w.forwardFriction;
    s.sidewaysFriction = w.sidewaysFriction;
    s.angularVelocity = w._angularVelocity;
  }
}

void WheelSolverHost::Step(float dt) {
  // The empty check has to come before front() is used below. After an early return the wheels
  // keep the results of the last solved step.
  if (!_body || _wheels.empty() || _body->isKinematic()) return;
  // The shares must be ready before the rays are cast, because CastRays copies _sprungMass into
  // the solver's input.
  ShareSprungMass();
  CastRays();
  engine::Rigidbody& body = *_body;
  WheelSolverBody state;
  state.velocity = body.velocity();
  state.angularVelocity = body.angularVelocity();
  state.centerOfMass = body.worldCenterOfMass();
  state.inverseMass = body.inverseMass();
  state.inverseInertia = body.inverseInertiaTensorWorld();
  state.gravity = body.useGravity() ? engine::PhysicsWorld::Current().gravity() : Vector3(0);
  state.pendingForce = body.pendingForce();
  state.pendingTorque = body.pendingTorque();

  // The first wheel's settings choose the sub-steps for the whole car. A speed exactly at the
  // threshold counts as fast, and at least one sub-step is run.
  const WheelCollider& first = *_wheels.front();
  const bool slow = glm::length(state.velocity) < first._substepThreshold;
  _lastSubsteps = std::max(1, slow ? first._substepsBelow : first._substepsAbove);
  const WheelSolverResult result = SolveWheels(state, _solve, dt, _lastSubsteps);
  // A NaN or infinity in either part discards both, so the body gets no impulse from the wheels in
  // this step.
  if (engine::IsFinite(result.linearImpulse) && engine::IsFinite(result.angularImpulse)) {
    body.ApplyImpulse(result.linearImpulse, result.angularImpulse);
  }

  for (std::size_t i = 0; i < _wheels.size(); ++i) {
    WheelCollider& w = *_wheels[i];
    const WheelSolverWheel& s = _solve[i];
    w._grounded = s.grounded;
    w._length = s.length;
    // The spin is fed into the next solve by CastRays, so a value that is not finite is reset here
    // instead of being carried on.
    w._angularVelocity = std::isfinite(s.angularVelocity) ? s.angularVelocity : 0;
    // Radians become degrees within one turn: 10 rad/s over 0.02 s adds about 11.5 degrees.
    w._spinAngle = engine::Repeat(w._spinAngle + w._angularVelocity * dt * engine::kRad2Deg, 360);
    // CastRays has already set the collider and material; the remaining contact data comes from
    // the solver. A wheel in the air has its whole hit cleared.
    WheelHit& hit = w._hit;
    if (s.grounded) {
      hit.point = s.point;
      hit.normal = s.normal;
      hit.forwardDir = s.forward;
      hit.sidewaysDir = s.right;
      hit.force = s.load;
      hit.forwardSlip = s.forwardSlip;
      hit.sidewaysSlip = s.sidewaysSlip;
    } else {
      hit = WheelHit{};
    }
  }
}
