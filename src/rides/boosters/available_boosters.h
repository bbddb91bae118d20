#pragma once
/// The four timed boosters of the game, made on first use and kept for the run.
#include "rides/boosters/simple_booster_impl.h"

namespace Gameplay::Boosters {

class AvailableBoosters {
 public:
  /// Credits earned in rides are multiplied.
  static SimpleBoosterImpl& MoneyBooster();
  /// The car's maximum engine torque is multiplied at each session start.
  static SimpleBoosterImpl& EnginePowerBooster();
  /// The car's traction helper is at full strength in drift sessions.
  static SimpleBoosterImpl& DriftControlBooster();
  /// A drift ride launched while it is active does not end combos on collisions.
  static SimpleBoosterImpl& NoCollisionDetectionBooster();

  /// The device's local now plus the given hours and minutes.
  static DateTime CreateExpiringDateTime(double hours, double minutes);
};

}  // namespace Gameplay::Boosters
