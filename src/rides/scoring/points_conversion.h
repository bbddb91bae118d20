#pragma once
/// Points to credits. Money is whole credits, and every amount derived from points is rounded half to even
/// (2.5 -> 2, 3.5 -> 4). Amounts stop at the int range instead of wrapping, and a divider of 0 or less converts
/// to no credits at all, so a bad balance value can never pay a fortune or a negative sum.
#include <cstdint>

namespace Gameplay::Scoring {

/// `value` to the nearest whole number, halves to the even neighbour, held inside the int range; NaN gives 0.
std::int32_t RoundHalfToEven(double value);
/// `a + b`, held inside the int range.
std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b);
/// (`points` / `divider`) in single precision, rounded half to even; 0 when the divider is 0 or less.
std::int32_t ConvertPointsToCredits(float points, float divider);

/// What a timed ride pays at its end.
struct SessionEarnings {
  std::int32_t collectedPoints = 0;  // the ride's points, whole
  std::int32_t convertedMoney = 0;   // credits before the money booster
  float boosterFactor = 1;           // the money booster's factor, 1 while it is off
  std::int32_t totalEarned = 0;      // credits paid: factor x converted, rounded
};

/// The end-of-ride conversion: converted := (collected / divider) rounded, total := (factor x converted) rounded.
SessionEarnings ConvertSessionPoints(std::int32_t collectedPoints, float divider, float boosterFactor);

/// Whole seconds toward zero, held inside the int range, as the ride events report durations.
std::int32_t TruncatedSeconds(float seconds);

}  // namespace Gameplay::Scoring
