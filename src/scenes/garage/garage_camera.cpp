#include "scenes/garage/garage_camera.h"

#include <cmath>
#include <numbers>

#include "engine/scene/smooth_path.h"
#include "engine/scene/virtual_camera.h"
#include "ui/garage/camera_rotation.h"
#include "ui/garage/car_parts_view_position.h"

namespace Scenes {

namespace {

using UserInterfaceInteraction::CinematicCameraViewSetupData;

constexpr int kOrbitWaypoints = 8;  // one every 45 degrees, waypoint 0 straight ahead of the car
struct Orbit {
  float radius;  // m
  float height;  // m above the stage
};
constexpr Orbit kWideOrbit{5.5F, 1.55F};
constexpr Orbit kWheelOrbit{4.0F, 0.8F};

/// A path position on an orbit from a yaw round the car (degrees, 0 ahead of it, positive to its right).
constexpr float AtYaw(float degrees) { return degrees / (360.0F / kOrbitWaypoints); }

engine::SmoothPath& BuildOrbit(engine::Scene& scene, engine::Transform& rig, const char* name, Orbit orbit) {
  engine::GameObject& go = scene.CreateGameObject(name, &rig);
  go.transform().SetLocalPosition({0, 0, 0});
  auto& path = go.AddComponent<engine::SmoothPath>();
  path.looped = true;
  for (int i = 0; i < kOrbitWaypoints; ++i) {
    const float yaw = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / kOrbitWaypoints;
    path.waypoints.push_back({std::sin(yaw) * orbit.radius, orbit.height, std::cos(yaw) * orbit.radius});
  }
  return path;
}

engine::GameObject& Anchor(engine::Scene& scene, const char* name, engine::Vector3 at) {
  engine::GameObject& go = scene.CreateGameObject(name);
  go.transform().SetPosition(at);
  return go;
}

/// A view from `yaw` on `path`, aiming `raise` m above the anchor. Where the aim lands in the picture is the framing's
/// business: it keeps it clear of the open screen's panels.
CinematicCameraViewSetupData View(engine::GameObject& lookAt, engine::SmoothPath& path, float yaw, float raise) {
  return {&lookAt, &path, engine::Vector3{0, raise, 0}, AtYaw(yaw)};
}

engine::GameObject* MainCamera(engine::Scene& scene) {
  for (engine::GameObject* go : scene.GetRootGameObjects()) {
    if (go->CompareTag("MainCamera")) return go;
  }
  return nullptr;
}

}  // namespace

GarageCameraViews BuildGarageCamera(engine::Scene& scene, engine::Vector3 stage) {
  GarageCameraViews views;
  engine::GameObject* camera = MainCamera(scene);
  if (!camera) return views;

  // The orbits hang from one rig at the stage: turning the rig turns every view round the car.
  engine::GameObject& rig = scene.CreateGameObject("GarageCameraRig");
  rig.transform().SetPosition(stage);
  auto& turntable = rig.AddComponent<UserInterfaceInteraction::camera_rotation>();
  engine::SmoothPath& wide = BuildOrbit(scene, rig.transform(), "WideOrbit", kWideOrbit);
  engine::SmoothPath& low = BuildOrbit(scene, rig.transform(), "WheelOrbit", kWheelOrbit);

  auto& anchors =
      scene.CreateGameObject("CarPartsViewPosition").AddComponent<UserInterfaceInteraction::CarPartsViewPosition>();
  engine::GameObject& bodyAnchor = Anchor(scene, "FullBodyView", stage);
  engine::GameObject& frontWheelAnchor =
      Anchor(scene, "FrontLeftWheelView", stage + engine::Vector3{-0.8F, 0.35F, 1.3F});
  engine::GameObject& rearWheelAnchor =
      Anchor(scene, "RearLeftWheelView", stage + engine::Vector3{-0.8F, 0.35F, -1.3F});
  anchors.fullBodyViewCopy = &bodyAnchor;
  anchors.frontLeftWheelViewCopy = &frontWheelAnchor;
  anchors.rearLeftWheelViewCopy = &rearWheelAnchor;

  // The aim point hangs from the rig too, so that aim offsets turn with the orbits and keep their place in the
  // picture.
  engine::GameObject& aim = scene.CreateGameObject("GarageCameraTarget", &rig.transform());
  aim.transform().SetPosition(stage);
  auto& virtualCamera = camera->AddComponent<engine::VirtualCamera>();
  virtualCamera.lookAt = &aim;
  virtualCamera.trackedDolly.damping = 0.9F;
  virtualCamera.composer.damping = 0.35F;

  // Yaw 0 looks at the car's nose; the studio's walls stand behind its front left, so the wide views film from the
  // right rear quarter round to the front right, and the wheel views from the car's left side.
  views.wholeCar = View(bodyAnchor, wide, 141, 0.5F);
  views.carList = View(bodyAnchor, wide, 128, 0.2F);
  views.engine = View(bodyAnchor, wide, 35, 0.5F);
  views.transmission = View(bodyAnchor, wide, 95, 0.35F);
  views.body = View(bodyAnchor, wide, 150, 0.6F);
  views.stance = View(bodyAnchor, wide, 180, 0.45F);
  views.frontWheels = View(frontWheelAnchor, low, 295, 0.1F);
  views.suspension = View(frontWheelAnchor, low, 300, 0.2F);
  views.rearWheels = View(rearWheelAnchor, low, 245, 0.1F);
  views.brakes = View(rearWheelAnchor, low, 240, 0.1F);

  auto& controller = rig.AddComponent<UserInterfaceInteraction::CinematicCameraController>();
  controller.targetCamera = &virtualCamera;
  controller.carPartsViewPosition = &anchors;
  controller.targetLookAt = &aim;
  controller.targetPositionOfLookAt = aim.transform().position();
  controller.smoothTransitionTimeFactor = 4;
  controller.defaultViewSetup = views.wholeCar;
  controller.turntable = &turntable;
  virtualCamera.trackedDolly.path = &wide;
  virtualCamera.trackedDolly.pathPosition = views.wholeCar.targetPathPosition;
  virtualCamera.composer.trackedObjectOffset = views.wholeCar.trackedObjectOffset;
  views.controller = &controller;

  if (auto* lens = camera->GetComponent<engine::Camera>()) {
    auto& framing = camera->AddComponent<GarageFraming>();
    framing.camera = lens;
    framing.cameraOperator = &virtualCamera;
    framing.wholeCarOrbit = &wide;
    framing.fieldOfView = lens->fieldOfView;
    views.framing = &framing;
  }
  return views;
}

}  // namespace Scenes
