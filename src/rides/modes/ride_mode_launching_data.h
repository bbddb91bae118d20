#pragma once
/// What one ride mode needs to start on one location: where the car is put at the start, and for drift the
/// scoring settings and the session length. Authored with the location; all values are content.
#include "engine/assets/json_record.h"
#include "engine/math/math.h"
#include "rides/scoring/drift_points_collecting_settings.h"

namespace Gameplay::RideModes {

class RideModeLaunchingDataBase {
 public:
  virtual ~RideModeLaunchingDataBase() = default;
  /// World position of the car at session start, m.
  virtual engine::Vector3 DefaultSpawnPosition() const = 0;
  virtual engine::Quaternion DefaultSpawnRotation() const = 0;
};

/// The spawn pose shared by every mode's data.
class SpawnPoseLaunchingData : public RideModeLaunchingDataBase {
 public:
  engine::Vector3 DefaultSpawnPosition() const override { return defaultSpawnPosition; }
  engine::Quaternion DefaultSpawnRotation() const override { return defaultSpawnRotation; }
  void SetDefaultSpawnPose(engine::Vector3 position, engine::Quaternion rotation) {
    defaultSpawnPosition = position;
    defaultSpawnRotation = rotation;
  }

 protected:
  engine::Vector3 defaultSpawnPosition{0};
  engine::Quaternion defaultSpawnRotation{1, 0, 0, 0};
};

class DriftRideModeLaunchingData : public SpawnPoseLaunchingData {
 public:
  Gameplay::Scoring::DriftPointsCollectingSettings settings;
  float sessionDuration = 0;  // s

  ZARVO_JSON_FIELDS(DriftRideModeLaunchingData, settings, sessionDuration, defaultSpawnPosition, defaultSpawnRotation)
};

class RacingRideModeLaunchingData : public SpawnPoseLaunchingData {
 public:
  ZARVO_JSON_FIELDS(RacingRideModeLaunchingData, defaultSpawnPosition, defaultSpawnRotation)
};

class TestDriveRideModeLaunchingData : public SpawnPoseLaunchingData {
 public:
  ZARVO_JSON_FIELDS(TestDriveRideModeLaunchingData, defaultSpawnPosition, defaultSpawnRotation)
};

/// A spawn pose that overrides a mode's default one (online free drift puts each player at its own point).
struct SpawnData {
  engine::Vector3 position{0};
  engine::Quaternion rotation{1, 0, 0, 0};
};

}  // namespace Gameplay::RideModes
