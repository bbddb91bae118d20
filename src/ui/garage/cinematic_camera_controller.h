#pragma once
/// The garage's one camera operator: switches between named views of the car on show and eases the aim point and
/// the aim offset toward the chosen view, so that every screen change is a glide rather than a cut.
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/virtual_camera.h"
#include "ui/garage/cinematic_camera_view_setup_data.h"

namespace UserInterfaceInteraction {

class CarPartsViewPosition;
class camera_rotation;

class CinematicCameraController : public engine::Component {
 public:
  engine::Ref<engine::VirtualCamera> targetCamera;
  /// The cameras whose path (dolly) and aim offset (composer) are driven; none means `targetCamera`'s own.
  engine::Ref<engine::VirtualCamera> trackedDolly;
  engine::Ref<engine::VirtualCamera> composer;
  engine::Ref<CarPartsViewPosition> carPartsViewPosition;
  /// The object the camera aims at; this controller moves it.
  engine::Ref<engine::GameObject> targetLookAt;
  engine::Vector3 targetPositionOfLookAt{0};  // m, world: where `targetLookAt` is eased to
  float smoothTransitionTimeFactor = 4;       // easing rate per second
  CinematicCameraViewSetupData defaultViewSetup;
  /// The turntable that carries the views' paths, if any: it spins on the default view and holds at rest on
  /// every other one, which names a part or a screen of its own.
  engine::Ref<camera_rotation> turntable;

  /// Switches to a view; with `refreshTargetCarEntity` the anchors are first re-placed on the car on show.
  void SetView(const CinematicCameraViewSetupData& viewData, bool refreshTargetCarEntity);
  void SetDefaultViewSetup() { SetView(defaultViewSetup, true); }

  engine::Vector3 targetTrackedObjectOffset() const { return _targetTrackedObjectOffset; }
  bool targetTrackedOffsetIsAchieved() const { return _targetTrackedOffsetIsAchieved; }

 protected:
  void LateUpdate() override;

 private:
  engine::VirtualCamera* Dolly() const;
  engine::VirtualCamera* Composer() const;

  engine::Vector3 _targetTrackedObjectOffset{0};  // m
  bool _targetTrackedOffsetIsAchieved = true;
};

}  // namespace UserInterfaceInteraction
