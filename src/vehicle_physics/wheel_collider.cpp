/*
 * Reports a ray-cast wheel's contact, pose and body from what the last solved step left behind,
 * and joins the wheel to its solver host while it is enabled. Contact, suspension length and spin
 * are only read here, so they are as fresh as that step.
 */
#include "vehicle_physics/wheel_collider.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "vehicle_physics/wheel_solver_host.h"

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
  // The stored contact is copied even while airborne, so callers must check the result before
  // using it.
  hit = _hit;
  return _grounded;
}

void WheelCollider::GetWorldPose(engine::Vector3& position, engine::Quaternion& rotation) const {
  const engine::Transform& t = transform();
  const engine::Vector3 up = t.up();
  position = t.TransformPoint(center) - up * _length;
  // Applied right to left: spin about the axle first, then steering, then the body's rotation.
  rotation = t.rotation() * engine::Euler(0, steerAngle, 0) * engine::Euler(_spinAngle, 0, 0);
}

void WheelCollider::ConfigureVehicleSubsteps(float speedThreshold, int stepsBelowThreshold, int stepsAboveThreshold) {
  auto configure = [&](WheelCollider& w) {
    w._substepThreshold = speedThreshold;
    w._substepsBelow = stepsBelowThreshold;
    w._substepsAbove = stepsAboveThreshold;
  };
  configure(*this);
  engine::Rigidbody* body = attachedRigidbody();
  if (!body) return;
  for (WheelCollider* w : body->GetComponentsInChildren<WheelCollider>(true)) {
    // The child search can also reach wheels under a nested body, which keep their own setting.
    if (w->attachedRigidbody() == body) configure(*w);
  }
}

engine::Rigidbody* WheelCollider::attachedRigidbody() const { return GetComponentInParent<engine::Rigidbody>(); }

void WheelCollider::OnEnable() {
  _length = suspensionDistance;
  if (WheelSolverHost* host = WheelSolverHost::For(*this)) {
    host->Add(*this);
    _host = host;
  }
}

void WheelCollider::OnDisable() {
  if (_host) _host->Remove(*this);
  _host.Reset();
  _grounded = false;
}
