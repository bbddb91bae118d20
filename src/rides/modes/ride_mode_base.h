#pragma once
/// A ride mode: which car-physics preset it drives with and how it starts its session once its location has loaded.
/// Modes are told apart only by their class: every table keyed by a mode (a location's modes, the loading-screen
/// looks) matches any object of the same class.
#include <memory>
#include <string>
#include <string_view>

#include "rides/modes/ride_mode_launching_data.h"

namespace Gameplay::RideModes {

class RideModeBase {
 public:
  virtual ~RideModeBase() = default;
  /// The car-physics preset of the mode: 0 drift, 1 racing.
  virtual int CarBehaviourTypeIndex() const = 0;

  /// Selects the mode's preset, then creates the mode's in-ride screen and starts its session with `data`.
  void Initialize(RideModeLaunchingDataBase* data);
  /// Selects the mode's preset only.
  void ApplyCarBehaviour() const;

  /// Whether `other` is of the same class.
  bool SameModeAs(const RideModeBase& other) const;

 protected:
  /// Nothing happens when `data` is none or not of the mode's own launching-data class: the ride never starts.
  virtual void InitializeInternal(RideModeLaunchingDataBase*& data) = 0;
};

/// The class name of a mode ("DriftRideMode", ...), as the authored tables name it.
std::string RideModeClassName(const RideModeBase& mode);
/// A new mode of the named class; none for a name that is no mode.
std::unique_ptr<RideModeBase> CreateRideMode(std::string_view className);

}  // namespace Gameplay::RideModes
