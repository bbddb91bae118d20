/*
 * Entry runs in a fixed order: hide the scene's screens, remember and disable its camera, create
 * the drone, then give its processor a new camera. The hook and the old camera are kept in engine
 * globals, because RemoveDrone needs both to undo the entry. Either may be absent, and its step is
 * then skipped.
 */
#include "ui/photo_mode/photo_drone_management.h"

#include "engine/core/globals.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "ui/photo_mode/photo_drone_processor.h"

namespace UserInterfaceInteraction::PhotoDrone {

namespace {
struct PhotoDroneState {
  engine::Ref<engine::Camera> latestActiveCamera;
  engine::Ref<PhotoDroneDependenciesProcessorBase> hook;
};
PhotoDroneState& State() { return engine::Globals::Get<PhotoDroneState>(); }
}  // namespace

engine::Ref<engine::Camera>& PhotoDroneManagement::latestActiveCamera() { return State().latestActiveCamera; }

engine::Ref<PhotoDroneDependenciesProcessorBase>& PhotoDroneManagement::_temp() { return State().hook; }

void PhotoDroneManagement::ActivatePhotoDrone() {
  _temp() = engine::FindObjectOfType<PhotoDroneDependenciesProcessorBase>(true);
  if (_temp()) _temp()->BeforeEnterToPhotoMode();

  // Must be taken before the drone's camera exists, since CreateDroneCamera copies its position
  // and rotation from the camera remembered here.
  latestActiveCamera() = engine::Camera::main();
  if (latestActiveCamera()) latestActiveCamera()->SetEnabled(false);

  engine::GameObject& drone = engine::Templates::Instantiate(kPhotoDroneControllerTemplate);
  auto* processor = drone.GetComponentInChildren<PhotoDroneProcessor>(true);
  if (!processor) {
    // A broken template must not leave the scene without its camera and screens.
    engine::Log::Error("Photo drone: its template has no processor");
    engine::Destroy(drone);
    // Undoes the entry the same way as a normal exit does. No drone camera has been made yet, so
    // only the drone needs destroying.
    RemoveDrone();
    return;
  }
  processor->Init(CreateDroneCamera());
}

void PhotoDroneManagement::RemoveDrone() {
  if (_temp()) _temp()->AfterExitFromPhotoMode();
  if (latestActiveCamera()) latestActiveCamera()->SetEnabled(true);
}

engine::Camera& PhotoDroneManagement::CreateDroneCamera() {
  // Without a scene camera the drone starts at the origin with the identity rotation.
  engine::Vector3 position{0};
  engine::Quaternion rotation{1, 0, 0, 0};
  if (engine::Camera* from = latestActiveCamera().get()) {
    position = from->transform().position();
    rotation = from->transform().rotation();
  }
  engine::GameObject& object = engine::Templates::Instantiate(kPhotoDroneCameraTemplate, position, rotation);
  auto* camera = object.GetComponent<engine::Camera>();
  // Init takes a reference, so a template without a camera component gets one added here.
  if (!camera) camera = &object.AddComponent<engine::Camera>();
  return *camera;
}

}  // namespace UserInterfaceInteraction::PhotoDrone
