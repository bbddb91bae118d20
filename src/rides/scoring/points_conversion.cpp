/*
 * Stateless arithmetic that brings floating-point points and durations into whole 32-bit amounts.
 * A session's points go through ConvertPointsToCredits, and its already rounded credits are
 * multiplied by the booster factor and rounded again.
 */
#include "rides/scoring/points_conversion.h"

#include <cmath>
#include <limits>

namespace Gameplay::Scoring {

std::int32_t RoundHalfToEven(double value) {
  if (std::isnan(value)) return 0;
  // rint rounds in the default mode, to nearest with ties to even.
  const double rounded = std::rint(value);
  // Infinities and values past the range stop here, because casting a double that does not fit an
  // int32 is undefined.
  if (rounded >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
    return std::numeric_limits<std::int32_t>::max();
  }
  if (rounded <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
    return std::numeric_limits<std::int32_t>::min();
  }
  return static_cast<std::int32_t>(rounded);
}

std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
  // Added in 64 bits, since a signed 32-bit overflow would be undefined before it could be tested.
  const std::int64_t sum = static_cast<std::int64_t>(a) + b;
  if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(sum);
}

std::int32_t ConvertPointsToCredits(float points, float divider) {
  // Written as a negation so that a NaN divider gives 0 too.
  if (!(divider > 0)) return 0;
  const float credits = points / divider;
  return RoundHalfToEven(credits);
}

SessionEarnings ConvertSessionPoints(std::int32_t collectedPoints, float divider, float boosterFactor) {
  SessionEarnings earnings;
  earnings.collectedPoints = collectedPoints;
  earnings.convertedMoney = ConvertPointsToCredits(static_cast<float>(collectedPoints), divider);
  earnings.boosterFactor = boosterFactor;
  // Works on rounded credits: 2500 points at divider 1000 give 2, and factor 1.5 makes 3, where
  // one rounding of 3.75 would give 4.
  const float boosted = boosterFactor * static_cast<float>(earnings.convertedMoney);
  earnings.totalEarned = RoundHalfToEven(boosted);
  return earnings;
}

std::int32_t TruncatedSeconds(float seconds) {
  if (std::isnan(seconds)) return 0;
  // Drops the fraction: 59.9 gives 59 and -0.5 gives 0.
  const double whole = std::trunc(static_cast<double>(seconds));
  if (whole >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
    return std::numeric_limits<std::int32_t>::max();
  }
  if (whole <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
    return std::numeric_limits<std::int32_t>::min();
  }
  return static_cast<std::int32_t>(whole);
}

}  // namespace Gameplay::Scoring
