#include "engine/scene/virtual_camera.h"

#include <cmath>

#include "engine/scene/application.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

/// The share of the remaining way to cover in `dt` so that 95 % is covered in `damping` seconds (e^-3 ≈ 0.05).
float DampingStep(float damping, float dt) {
  if (damping <= 0) return 1;
  return 1.0F - std::exp(-3.0F * std::max(dt, 0.0F) / damping);
}

}  // namespace

Vector3 VirtualCamera::targetPosition() const {
  if (const SmoothPath* path = trackedDolly.path.get()) return path->EvaluatePosition(trackedDolly.pathPosition);
  return transform().position();
}

bool VirtualCamera::TryGetAimPoint(Vector3& point) const {
  const GameObject* target = lookAt.get();
  if (!target) return false;
  const Transform& aimed = target->transform();
  point = aimed.position() + aimed.rotation() * composer.trackedObjectOffset;
  return true;
}

void VirtualCamera::UpdateCamera(float deltaTime) {
  Transform& t = transform();
  const float travel = _snapNext ? 1.0F : DampingStep(trackedDolly.damping, deltaTime);
  const float turn = _snapNext ? 1.0F : DampingStep(composer.damping, deltaTime);
  _snapNext = false;

  Vector3 position = t.position();
  if (trackedDolly.path) position += (targetPosition() - position) * travel;

  Quaternion rotation = t.rotation();
  Vector3 aim;
  if (TryGetAimPoint(aim)) {
    const Vector3 view = aim - position;
    // A target on the camera itself gives no direction to turn to.
    if (glm::dot(view, view) > 1e-8F) rotation = Slerp(rotation, LookRotation(glm::normalize(view)), turn);
  }
  t.SetPositionAndRotation(position, rotation);
}

void VirtualCamera::SnapToTarget() {
  _snapNext = true;
  UpdateCamera(0);
}

void VirtualCamera::OnEnable() { _snapNext = true; }

void VirtualCamera::LateUpdate() { UpdateCamera(Time::deltaTime()); }

}  // namespace engine
