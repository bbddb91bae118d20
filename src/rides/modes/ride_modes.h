#pragma once
/// The three single-player ride modes. Each opens its own in-ride screen, whose session controller runs the ride.
#include "rides/modes/ride_mode_base.h"

namespace Gameplay::RideModes {

/// Drift, untimed: runs on the free-drift screen and controller that online free drift uses too.
class DriftRideMode : public RideModeBase {
 public:
  static constexpr const char* kClassName = "DriftRideMode";
  int CarBehaviourTypeIndex() const override { return 0; }

 protected:
  void InitializeInternal(RideModeLaunchingDataBase*& data) override;
};

class RacingRideMode : public RideModeBase {
 public:
  static constexpr const char* kClassName = "RacingRideMode";
  int CarBehaviourTypeIndex() const override { return 1; }

 protected:
  void InitializeInternal(RideModeLaunchingDataBase*& data) override;
};

/// A drive in a car not yet bought, on the drift preset.
class TestDriveRideMode : public RideModeBase {
 public:
  static constexpr const char* kClassName = "TestDriveRideMode";
  int CarBehaviourTypeIndex() const override { return 0; }

 protected:
  void InitializeInternal(RideModeLaunchingDataBase*& data) override;
};

}  // namespace Gameplay::RideModes
