#pragma once
/// The fixed-size records that carry a car to the other clients of a session: its tuning (set-up values, look and
/// parts) and its driving state at one network tick. Every record is plain 32-bit little-endian words without
/// padding, copied by the runner as its bytes, so every client must use exactly these layouts; the assertions at
/// the end pin them. Fields are public values: reading or writing one copies it whole.
#include <cstddef>
#include <cstdint>

#include "engine/math/math.h"
#include "online/records/fixed_string.h"

namespace Multiplayer {

class CarEntityDataConvertor;

struct NetworkVector3 {
  float x = 0, y = 0, z = 0;
  NetworkVector3() = default;
  NetworkVector3(engine::Vector3 v) : x(v.x), y(v.y), z(v.z) {}  // NOLINT(google-explicit-constructor)
  operator engine::Vector3() const { return {x, y, z}; }         // NOLINT(google-explicit-constructor)
};

/// x, y, z, w in that order on the wire.
struct NetworkQuaternion {
  float x = 0, y = 0, z = 0, w = 1;
  NetworkQuaternion() = default;
  NetworkQuaternion(engine::Quaternion q) : x(q.x), y(q.y), z(q.z), w(q.w) {}     // NOLINT(google-explicit-constructor)
  operator engine::Quaternion() const { return engine::Quaternion(w, x, y, z); }  // NOLINT
};

/// 0 false, 1 true; anything else received reads as true.
struct NetworkBool {
  std::int32_t value = 0;
  NetworkBool() = default;
  NetworkBool(bool b) : value(b ? 1 : 0) {}     // NOLINT(google-explicit-constructor)
  operator bool() const { return value != 0; }  // NOLINT(google-explicit-constructor)
};

/// The player-adjustable set-up, in the units of ReplaceableCarPhysicsConfig.
struct Networked_ReplaceableCarPhysicsConfig {
  float frontWheelbaseWidth = 0;       // m
  float rearWheelbaseWidth = 0;        // m
  float frontSuspensionsDistance = 0;  // m of travel
  float rearSuspensionsDistance = 0;   // m of travel
  float frontSpring = 0;               // N/m
  float rearSpring = 0;                // N/m
  float frontDamping = 0;              // N s/m
  float rearDamping = 0;               // N s/m
  float frontCamberAngle = 0;          // degrees
  float rearCamberAngle = 0;           // degrees
  float brakeBalance[2] = {0, 0};      // front (x) and rear (y) share

 private:
  friend class CarEntityDataConvertor;
  // Always 0 on the wire.
  float springStiffness = 0;
  float suspensionDamping = 0;
};

/// The paints of one axle's wheels.
struct Networked_SavableVisualWheelPaintParts {
  FixedString32 primaryPaintID;
  FixedString32 secondaryPaintID;
};

struct Networked_SavableCarVisualConfig {
  FixedString32 bodyPaintID;
  FixedString32 frontVisualWheelsEntityID;
  FixedString32 rearVisualWheelsEntityID;
  Networked_SavableVisualWheelPaintParts frontVisualWheelPaintParts;
  Networked_SavableVisualWheelPaintParts rearVisualWheelPaintParts;
};

/// The ids of the five equipped tuning parts.
struct Networked_SavableTuningComponents {
  FixedString32 engineID;
  FixedString32 transmissionID;
  FixedString32 suspensionID;
  FixedString32 brakesID;
  FixedString32 bodyID;
};

/// One car's complete tuning.
struct Networked_SavableCarTuningDataset {
  Networked_ReplaceableCarPhysicsConfig ReplaceableCarPhysicsConfig;
  Networked_SavableCarVisualConfig SavableCarVisualConfig;
  Networked_SavableTuningComponents SavableTuningComponents;
};

/// The driving state of one car at one network tick.
struct Networked_VehicleInputData {
  float throttleInput = 0;   // processed throttle, 0 to 1
  float brakeInput = 0;      // processed brake, 0 to 1
  float handbrakeInput = 0;  // processed handbrake, 0 to 1
  float steerInput = 0;      // processed steering, -1 to 1
  std::int32_t currentGear = 0;
  std::int32_t direction = 0;  // 1 forward, -1 reverse
  NetworkBool changingGear;
  NetworkVector3 correctPlayerPos;     // world position, m
  NetworkQuaternion correctPlayerRot;  // world rotation
  NetworkVector3 rigidVelocity;        // m/s
  float updateTime = 0;                // s of the session's simulation clock when written

  /// Everything zero but the rotation, which is the identity (0, 0, 0, 1).
  static Networked_VehicleInputData Defaults() { return {}; }
  /// Whether every number is finite; a record that is not says nothing a car can follow.
  bool IsFinite() const;
};

static_assert(sizeof(Networked_ReplaceableCarPhysicsConfig) == 56);
static_assert(sizeof(Networked_SavableVisualWheelPaintParts) == 264);
static_assert(sizeof(Networked_SavableCarVisualConfig) == 924);
static_assert(sizeof(Networked_SavableTuningComponents) == 660);
static_assert(sizeof(Networked_SavableCarTuningDataset) == 1640);
static_assert(sizeof(Networked_VehicleInputData) == 72);
static_assert(offsetof(Networked_SavableCarVisualConfig, frontVisualWheelPaintParts) == 396);
static_assert(offsetof(Networked_SavableCarVisualConfig, rearVisualWheelPaintParts) == 660);
static_assert(offsetof(Networked_SavableTuningComponents, bodyID) == 528);
static_assert(offsetof(Networked_VehicleInputData, changingGear) == 24);
static_assert(offsetof(Networked_VehicleInputData, correctPlayerPos) == 28);
static_assert(offsetof(Networked_VehicleInputData, correctPlayerRot) == 40);
static_assert(offsetof(Networked_VehicleInputData, rigidVelocity) == 56);
static_assert(offsetof(Networked_VehicleInputData, updateTime) == 68);

}  // namespace Multiplayer
