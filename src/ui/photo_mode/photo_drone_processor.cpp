/*
 * Init hands the new camera to the fly controller and switches it on; Finish undoes photo mode,
 * and Capture passes the request to the scene's screenshot service or logs a warning if there is
 * none.
 */
#include "ui/photo_mode/photo_drone_processor.h"

#include "engine/core/log.h"
#include "engine/render/screenshot_service.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "ui/photo_mode/photo_drone_fly_controller.h"
#include "ui/photo_mode/photo_drone_management.h"

namespace UserInterfaceInteraction::PhotoDrone {

void PhotoDroneProcessor::Init(engine::Camera& camera) {
  if (photoDroneFlyController) photoDroneFlyController->SetCamera(camera);
  _targetCamera = &camera;
  camera.SetEnabled(true);
}

void PhotoDroneProcessor::Finish() {
  PhotoDroneManagement::RemoveDrone();
  engine::Destroy(transform().root().gameObject());
  // The camera was instantiated as an object of its own, so destroying the drone's root does not
  // remove it.
  if (_targetCamera) engine::Destroy(_targetCamera->gameObject());
}

void PhotoDroneProcessor::Capture() {
  auto* service = engine::FindObjectOfType<engine::ScreenshotService>(true);
  if (!service) {
    engine::Log::Warning("Photo: no screenshot service in this scene");
    return;
  }
  service->Capture();
}

}  // namespace UserInterfaceInteraction::PhotoDrone
