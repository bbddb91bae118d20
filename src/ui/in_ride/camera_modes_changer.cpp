/*
 * Creates its own preset controller at start and forwards button presses to it, writing the
 * returned index to the label.
 */
#include "ui/in_ride/camera_modes_changer.h"

#include "engine/scene/scene.h"
#include "vehicle_physics/camera_options.h"

namespace InRideUI {

void CameraModesChanger::Start() {
  auto& controller = engine::CreateGameObject("CameraModesController").AddComponent<CameraModesController>();
  _cameraModesController = &controller;
  // The saved preset is restored before the index is read, so the label starts on the right
  // number.
  controller.SetLatestSavedCameraOptionsPosition();
  ShowNumber(controller.GetCurrentCameraOptionsPosition());
}

void CameraModesChanger::NextCameraMode() {
  if (_cameraModesController) ShowNumber(_cameraModesController->SetNextCameraOptions());
}

void CameraModesChanger::ShowNumber(int index) {
  // Indexes count from zero: preset 0 is shown as 1.
  if (cameraModePositionNumberText) cameraModePositionNumberText->SetFormatted("{0}", index + 1);
}

}  // namespace InRideUI
