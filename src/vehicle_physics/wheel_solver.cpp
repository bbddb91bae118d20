/*
 * Advances a copy of a body's velocities and its wheels through one physics step with small
 * impulses. In each sub-step outside forces act first, then the suspensions set the loads, the
 * wheels spin up, slips and loads fix the grip limits, and brakes and tyres push within those
 * limits. All wheels act on the same velocities, so each one feels the pushes of those before it.
 * Only the wheels' impulses are summed for the caller; gravity and pending forces change just the
 * copy.
 */
#include "vehicle_physics/wheel_solver.h"

#include <cmath>

using engine::Vector3;

namespace {

constexpr float kMinSlipSpeed = 4;     // m/s: below this, slip is measured against a fixed speed
constexpr float kStaticGripSpeed = 1;  // m/s: below this, grip rises toward the extremum

struct Solver {
  WheelSolverBody& body;
  WheelSolverResult result;

  Vector3 PointVelocity(const Vector3& p) const {
    return body.velocity + glm::cross(body.angularVelocity, p - body.centerOfMass);
  }
  /// How fast the point moves along `dir` per newton-second pushed along `dir` there.
  float InverseEffectiveMass(const Vector3& p, const Vector3& dir) const {
    // The second term is the turning the push causes. For a push aimed through the centre of mass
    // it is zero and only the inverse mass remains.
    const Vector3 rxd = glm::cross(p - body.centerOfMass, dir);
    return body.inverseMass + glm::dot(rxd, body.inverseInertia * rxd);
  }
  // Changes the velocities and the returned sums together; wheel pushes must go through here, or
  // the caller's body would drift from the solved one.
  void ApplyImpulse(const Vector3& p, const Vector3& impulse) {
    const Vector3 angular = glm::cross(p - body.centerOfMass, impulse);
    body.velocity += impulse * body.inverseMass;
    body.angularVelocity += body.inverseInertia * angular;
    result.linearImpulse += impulse;
    result.angularImpulse += angular;
  }

  void AddExternalForces(float h) {
    body.velocity += (body.gravity + body.pendingForce * body.inverseMass) * h;
    body.angularVelocity += body.inverseInertia * body.pendingTorque * h;
  }

  void Suspension(WheelSolverWheel& w, float h) {
    w.load = 0;
    if (!w.grounded) return;
    const float g = glm::length(body.gravity);
    const float speed = glm::dot(PointVelocity(w.point), w.normal);
    // With the default values a wheel at its rest length carries 300 kg × 9.81 = 2943 N, and 0.02
    // m of extra compression adds 1000 N. Positive speed means the suspension is extending, so
    // damping lowers the load. The floor at 0 keeps the ground from pulling the body down.
    w.load = std::max(0.0F, w.sprungMass * g + w.spring * (w.rest - w.length) - w.damper * speed);
    w.length += speed * h;
    ApplyImpulse(w.point, w.normal * (w.load * h));
    // Bump stop: at full compression the wheel carries whatever it must so the body cannot sink further.
    if (w.length < 0) {
      w.length = 0;
      const float approach = glm::dot(PointVelocity(w.point), w.normal);
      // Cancels only the remaining sinking speed; a body already rising gets no extra push. The
      // impulse is also counted as load, so a bottomed-out wheel gains grip.
      if (approach < 0) {
        const float impulse = -approach / InverseEffectiveMass(w.point, w.normal);
        ApplyImpulse(w.point, w.normal * impulse);
        w.load += impulse / h;
      }
    }
    w.length = std::min(w.length, w.travel);
  }

  static void Spin(WheelSolverWheel& w, float h) {
    // Damping divides rather than subtracts, so even a long sub-step can slow the wheel but not
    // reverse it.
    w.angularVelocity = (w.angularVelocity + w.motorTorque * h / w.inertia) / (1 + w.dampingRate * h / w.inertia);
  }

  void SlipsAndLimits(WheelSolverWheel& w, float h) {
    w.brakeImpulse = w.forwardImpulse = w.sidewaysImpulse = 0;
    w.forwardLimit = w.sidewaysLimit = 0;
    if (!w.grounded) {
      w.forwardSlip = w.sidewaysSlip = 0;
      return;
    }
    const Vector3 v = PointVelocity(w.point);
    const float vx = glm::dot(v, w.forward);
    const float vy = glm::dot(v, w.right);
    const float u = w.angularVelocity * w.radius;
    // A tyre surface at 12 m/s over ground passing at 10 gives 2 / 12 = 0.17; a locked wheel at 10
    // m/s gives -1. The floor avoids dividing by almost nothing near standstill.
    w.forwardSlip = (u - vx) / std::max({std::fabs(u), std::fabs(vx), kMinSlipSpeed});
    w.sidewaysSlip = std::atan(vy / std::max(std::fabs(vx), kMinSlipSpeed));

    float forwardGrip = w.forwardFriction.Evaluate(w.forwardSlip);
    float sidewaysGrip = w.sidewaysFriction.Evaluate(w.sidewaysSlip);
    const float contactSpeed = std::sqrt(vx * vx + vy * vy);
    if (contactSpeed < kStaticGripSpeed) {
      // At 0.25 m/s hold is 0.75, moving the grip three quarters of the way from the curve's value
      // to its peak. Slip fades as the car stops, and this lets the tyres still hold it.
      const float hold = 1 - contactSpeed / kStaticGripSpeed;
      forwardGrip += (w.forwardFriction.extremumValue * w.forwardFriction.stiffness - forwardGrip) * hold;
      sidewaysGrip += (w.sidewaysFriction.extremumValue * w.sidewaysFriction.stiffness - sidewaysGrip) * hold;
    }
    w.forwardLimit = std::max(0.0F, forwardGrip) * w.load * h;
    w.sidewaysLimit = std::max(0.0F, sidewaysGrip) * w.load * h;
  }

  /// Brake toward no spin; returns whether the brake now holds the wheel still.
  static bool Brake(WheelSolverWheel& w, float h) {
    const float capacity = std::max(0.0F, w.brakeTorque) * h;
    if (capacity <= 0) return false;
    const float before = w.brakeImpulse;
    // The clamp bounds the sub-step's running total, not this pass's share, so two passes cannot
    // brake beyond the capacity. With inertia 1, spin 10 and capacity 4, the first pass leaves
    // spin 6 and the second adds nothing.
    w.brakeImpulse = engine::Clamp(before - w.angularVelocity * w.inertia, -capacity, capacity);
    w.angularVelocity += (w.brakeImpulse - before) / w.inertia;
    return std::fabs(w.angularVelocity) < 1e-4F;
  }

  void TyreForward(WheelSolverWheel& w, bool held, float h) {
    const float r = w.radius;
    const float bodyTerm = InverseEffectiveMass(w.point, w.forward);
    const float relative = w.angularVelocity * r - glm::dot(PointVelocity(w.point), w.forward);
    // A held wheel does not give way, so only the body's response counts; a free wheel's spin
    // changes too and softens the contact.
    const float denom = held ? bodyTerm : bodyTerm + r * r / w.inertia;
    const float before = w.forwardImpulse;
    w.forwardImpulse = engine::Clamp(before + relative / denom, -w.forwardLimit, w.forwardLimit);
    const float impulse = w.forwardImpulse - before;
    ApplyImpulse(w.point, w.forward * impulse);
    float wheelImpulse = -impulse * r;
    if (held) {
      // The brake takes the tyre's reaction as far as it can; the rest turns the wheel.
      const float capacity = std::max(0.0F, w.brakeTorque) * h;
      // The limits are what the brake has left in each direction after the impulse it has already
      // spent.
      const float taken = engine::Clamp(-wheelImpulse, -capacity - w.brakeImpulse, capacity - w.brakeImpulse);
      w.brakeImpulse += taken;
      wheelImpulse += taken;
    }
    w.angularVelocity += wheelImpulse / w.inertia;
  }

  void TyreSideways(WheelSolverWheel& w) {
    const float relative = glm::dot(PointVelocity(w.point), w.right);
    const float before = w.sidewaysImpulse;
    // Works against the whole sideways speed at the contact, up to the grip limit; beyond that the
    // tyre slides.
    w.sidewaysImpulse =
        engine::Clamp(before - relative / InverseEffectiveMass(w.point, w.right), -w.sidewaysLimit, w.sidewaysLimit);
    ApplyImpulse(w.point, w.right * (w.sidewaysImpulse - before));
  }
};

}  // namespace

WheelSolverResult SolveWheels(WheelSolverBody& body, std::span<WheelSolverWheel> wheels, float dt, int substeps) {
  Solver solver{body, {}};
  if (substeps < 1 || dt <= 0) return solver.result;
  const float h = dt / static_cast<float>(substeps);
  for (int step = 0; step < substeps; ++step) {
    solver.AddExternalForces(h);
    // Separate loops let every suspension push before any slip is measured, so no wheel's limits
    // rest on a half-updated body.
    for (WheelSolverWheel& w : wheels) solver.Suspension(w, h);
    for (WheelSolverWheel& w : wheels) Solver::Spin(w, h);
    for (WheelSolverWheel& w : wheels) solver.SlipsAndLimits(w, h);
    // Each tyre's push shifts the contact speeds of the others, so a second pass corrects the
    // first.
    for (int pass = 0; pass < 2; ++pass) {
      for (WheelSolverWheel& w : wheels) {
        // Runs before the grounded check so that brakes also slow a wheel in the air.
        const bool held = Solver::Brake(w, h);
        if (!w.grounded) continue;
        solver.TyreForward(w, held, h);
        solver.TyreSideways(w);
      }
    }
  }
  return solver.result;
}
