#pragma once
/// The chase-camera presets the player cycles through in a ride, and the component that applies one to the scene's
/// chase camera and remembers the choice in the device preferences, so the next ride starts with the same view.
#include <functional>
#include <vector>

#include "engine/assets/json_record.h"
#include "engine/scene/component.h"

class ChaseCamera;

/// One preset: the ten third-person settings it gives the chase camera.
struct CameraOptions {
  float tpsDistance = 3.6F;  // m
  float tpsHeight = 2;       // m
  float tpsHeightDamping = 10;
  float tpsRotationDamping = 5;
  float tpsTiltMaximum = 15;  // degrees
  float tpsTiltMultiplier = 2;
  float tpsYawAngle = 0;    // degrees
  float tpsPitchAngle = 7;  // degrees
  float tpsOffsetX = 0;     // m
  float tpsOffsetY = 0.5F;  // m

  ZARVO_JSON_FIELDS(CameraOptions, tpsDistance, tpsHeight, tpsHeightDamping, tpsRotationDamping, tpsTiltMaximum,
                    tpsTiltMultiplier, tpsYawAngle, tpsPitchAngle, tpsOffsetX, tpsOffsetY)
};

class CameraOptionsHolder {
 public:
  static constexpr const char* kResourcePath = "ContentHolders/CameraOptionsHolder";
  /// The authored list, read on first use; nullptr when it cannot be read.
  static CameraOptionsHolder* Instance();

  std::vector<CameraOptions> cameraOptions;  // shown to the player as index + 1

  ZARVO_JSON_FIELDS(CameraOptionsHolder, cameraOptions)
};

/// Where device-bound integers are kept. The game wires its local store in; until then a store that lasts the run.
struct CameraPreferenceStore {
  std::function<int(const char* key)> getInt;  // 0 when absent
  std::function<void(const char* key, int value)> setInt;
  static void Set(CameraPreferenceStore store);
  static const CameraPreferenceStore& Current();
};

class CameraModesController : public engine::Component {
 public:
  static constexpr const char* LatestSavedCameraOptionPositionKey = "LatestCameraOptionPosition";

  int GetCurrentCameraOptionsPosition() const { return _currentCameraOptionsIndex; }
  int LatestSavedPosition() const;
  void SetCameraOptions(int index);
  void SetDefaultCameraOptions() { SetCameraOptions(0); }
  void SetLatestSavedCameraOptionsPosition();
  int SetNextCameraOptions();

  std::vector<CameraOptions> cameraOptions;

 protected:
  void Awake() override;

 private:
  void SetLatestSavedPosition(int index) const;

  engine::Ref<ChaseCamera> _dravikCamera;
  int _currentCameraOptionsIndex = 0;
};
