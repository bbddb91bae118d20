/*
 * Applies camera presets to the chase camera and remembers the chosen index through a replaceable
 * preference store. Awake takes the presets and finds the camera, so it has to come before a
 * preset is applied. Restoring the saved preset and stepping to the next both go through
 * SetCameraOptions, which checks the index, applies the preset and saves it.
 */
#include "vehicle_physics/camera_options.h"

#include <map>
#include <string>

#include "engine/assets/assets.h"
#include "engine/core/globals.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "vehicle_physics/companions/chase_camera.h"

namespace {
struct PreferenceState {
  CameraPreferenceStore store;
  std::map<std::string, int> memory;
};
PreferenceState& Preferences() {
  PreferenceState& state = engine::Globals::Get<PreferenceState>();
  // An empty getInt marks the store as unset, and both functions are then replaced by a pair
  // backed by the map. They capture the state by reference, so it has to stay at the same address.
  if (!state.store.getInt) {
    state.store.getInt = [&state](const char* key) {
      auto it = state.memory.find(key);
      // A key that was never written reads as 0, which selects the first preset.
      return it == state.memory.end() ? 0 : it->second;
    };
    state.store.setInt = [&state](const char* key, int value) { state.memory[key] = value; };
  }
  return state;
}
}  // namespace

CameraOptionsHolder* CameraOptionsHolder::Instance() {
  try {
    return &engine::Assets::Load<CameraOptionsHolder>(kResourcePath);
  } catch (const std::exception& e) {
    engine::Log::Error("{}", e.what());
    // A failed load becomes null, and Awake then leaves its preset list as it was.
    return nullptr;
  }
}

void CameraPreferenceStore::Set(CameraPreferenceStore store) { Preferences().store = std::move(store); }
const CameraPreferenceStore& CameraPreferenceStore::Current() { return Preferences().store; }

void CameraModesController::Awake() {
  if (const CameraOptionsHolder* holder = CameraOptionsHolder::Instance()) cameraOptions = holder->cameraOptions;
  _dravikCamera = engine::FindObjectOfType<ChaseCamera>();
}

int CameraModesController::LatestSavedPosition() const {
  return CameraPreferenceStore::Current().getInt(LatestSavedCameraOptionPositionKey);
}

void CameraModesController::SetLatestSavedPosition(int index) const {
  CameraPreferenceStore::Current().setInt(LatestSavedCameraOptionPositionKey, index);
}

void CameraModesController::SetCameraOptions(int index) {
  // Returning here also leaves the saved index untouched.
  if (cameraOptions.empty()) return;
  // A stored index from a longer list than today's falls back to the first preset.
  if (index < 0 || index >= static_cast<int>(cameraOptions.size())) index = 0;
  const CameraOptions& p = cameraOptions[static_cast<std::size_t>(index)];
  if (ChaseCamera* camera = _dravikCamera.get()) {
    camera->distance = p.tpsDistance;
    camera->height = p.tpsHeight;
    camera->heightDamping = p.tpsHeightDamping;
    camera->rotationDamping = p.tpsRotationDamping;
    camera->tiltMaximum = p.tpsTiltMaximum;
    camera->tiltMultiplier = p.tpsTiltMultiplier;
    camera->yawAngle = p.tpsYawAngle;
    camera->pitchAngle = p.tpsPitchAngle;
    camera->offsetX = p.tpsOffsetX;
    camera->offsetY = p.tpsOffsetY;
  }
  // The index is recorded and saved even when no camera was found.
  _currentCameraOptionsIndex = index;
  SetLatestSavedPosition(index);
}

// An out-of-range saved index is also replaced in the store, since SetCameraOptions saves the one
// it used.
void CameraModesController::SetLatestSavedCameraOptionsPosition() { SetCameraOptions(LatestSavedPosition()); }

int CameraModesController::SetNextCameraOptions() {
  const int count = static_cast<int>(cameraOptions.size());
  // Wraps after the last preset: with three presets, index 2 is followed by 0.
  const int index = _currentCameraOptionsIndex + 1 >= count ? 0 : _currentCameraOptionsIndex + 1;
  SetCameraOptions(index);
  return index;
}
