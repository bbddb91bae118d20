/*
 * Applies a chosen view in two parts. SetView passes the path and the position on it to the dolly
 * camera at once and stores the aim point and offset as targets; LateUpdate then eases toward
 * those targets frame by frame. Setting a new view midway just replaces the targets, so easing
 * goes on from wherever the camera is.
 */
#include "ui/garage/cinematic_camera_controller.h"

#include <algorithm>

#include "app_services/profile/local_user_runtime_profile.h"
#include "engine/scene/application.h"
#include "ui/garage/camera_rotation.h"
#include "ui/garage/car_parts_view_position.h"

namespace UserInterfaceInteraction {

namespace {
/// Below this squared distance (m²) the aim offset counts as arrived; it is left where it is, without a snap.
constexpr float kOffsetArrivedSquared = 0.01F;

// The objects are compared by reference and the numbers exactly, so any changed field makes it
// another view.
bool SameView(const CinematicCameraViewSetupData& a, const CinematicCameraViewSetupData& b) {
  return a.lookAt == b.lookAt && a.smoothPath == b.smoothPath && a.trackedObjectOffset == b.trackedObjectOffset &&
         a.targetPathPosition == b.targetPathPosition;
}
}  // namespace

engine::VirtualCamera* CinematicCameraController::Dolly() const {
  return trackedDolly ? trackedDolly.get() : targetCamera.get();
}

engine::VirtualCamera* CinematicCameraController::Composer() const {
  return composer ? composer.get() : targetCamera.get();
}

void CinematicCameraController::SetView(const CinematicCameraViewSetupData& viewData, bool refreshTargetCarEntity) {
  if (refreshTargetCarEntity && carPartsViewPosition) {
    // Must come before the look-at position is read below: the look-at object may be one of the
    // anchors this call moves. Otherwise the camera would aim at the previous car's position.
    carPartsViewPosition->OnCarChanged(UserProfile::LocalUserRuntimeProfile::DrivenCar());
  }
  // A view without a look-at object keeps the previous aim point.
  if (viewData.lookAt) targetPositionOfLookAt = viewData.lookAt->transform().position();
  if (engine::VirtualCamera* dolly = Dolly()) {
    dolly->trackedDolly.path = viewData.smoothPath;
    dolly->trackedDolly.pathPosition = viewData.targetPathPosition;
  }
  // Restarts the offset easing, which LateUpdate skips once it has arrived.
  _targetTrackedOffsetIsAchieved = false;
  _targetTrackedObjectOffset = viewData.trackedObjectOffset;
  if (turntable) turntable->HoldAtRest(!SameView(viewData, defaultViewSetup));
}

void CinematicCameraController::LateUpdate() {
  // Capped at 1: one long frame (a hitch, a scene load) lands on the target instead of overshooting past it.
  const float k = std::min(engine::Time::deltaTime() * smoothTransitionTimeFactor, 1.0F);
  if (targetLookAt) {
    engine::Transform& look = targetLookAt->transform();
    const engine::Vector3 p = look.position();
    // Covers a share of the remaining distance per frame. At the default rate of 4 and a frame of
    // 0.05 s, k is 0.2, so 1 m left becomes 0.8 m. Unlike the offset, this easing has no arrival
    // test.
    look.SetPosition(p + (targetPositionOfLookAt - p) * k);
  }
  if (_targetTrackedOffsetIsAchieved) return;
  engine::VirtualCamera* aim = Composer();
  if (!aim) return;
  engine::Vector3& o = aim->composer.trackedObjectOffset;
  o = o + (_targetTrackedObjectOffset - o) * k;
  const engine::Vector3 d = _targetTrackedObjectOffset - o;
  if (glm::dot(d, d) < kOffsetArrivedSquared) _targetTrackedOffsetIsAchieved = true;
}

}  // namespace UserInterfaceInteraction
