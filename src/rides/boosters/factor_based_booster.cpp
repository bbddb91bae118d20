/*
 * Keeps a booster's start and expiry as local ticks and converts them to and from UTC binary dates
 * for storage. Building from a data pack adds the clock's local offset and GetDataPack subtracts
 * it. Validity and remaining time are worked out from the clock at each call, so there is no timer
 * or flag to update.
 */
#include "rides/boosters/factor_based_booster.h"

#include <algorithm>

#include "engine/core/wall_clock.h"
#include "engine/scene/application.h"

namespace Gameplay::Boosters {
namespace {
constexpr double kTicksPerSecond = static_cast<double>(engine::WallClock::kTicksPerSecond);

engine::WallClock& Clock() { return engine::Application::Current().wallClock(); }
// At two hours ahead of UTC this is 7200 seconds, or 72,000,000,000 ticks, and a local 14:00 is
// stored as 12:00.
std::int64_t OffsetTicks() { return Clock().LocalOffsetSeconds() * engine::WallClock::kTicksPerSecond; }

// The binary form holds UTC; memory holds the device's local time.
std::int64_t ToBinary(DateTime local) { return engine::ToBinaryDate(local - OffsetTicks()); }
DateTime FromBinary(std::int64_t binary) { return engine::FromBinaryDate(binary) + OffsetTicks(); }
}  // namespace

DateTime LocalNow() { return Clock().LocalNowTicks(); }

FactorBasedBooster::FactorBasedBooster(const FactorBasedBoosterDataPack& pack)
    : valueFactor(pack.valueFactor),
      startDateTime(FromBinary(pack.serializedStartDateTime)),
      expiringDateTime(FromBinary(pack.serializedExpiringDateTime)) {}

bool FactorBasedBooster::IsValid() const { return LocalNow() < expiringDateTime; }

float FactorBasedBooster::GetFullDurationDateTime() const {
  // Subtracted as integers first: present-day dates are above 6e17 ticks, more than a double holds
  // exactly.
  return static_cast<float>(static_cast<double>(expiringDateTime - startDateTime) / kTicksPerSecond);
}

float FactorBasedBooster::GetRemainingTimeInSeconds() const {
  return static_cast<float>(std::max(0.0, static_cast<double>(expiringDateTime - LocalNow()) / kTicksPerSecond));
}

FactorBasedBoosterDataPack FactorBasedBooster::GetDataPack() const {
  return {valueFactor, ToBinary(startDateTime), ToBinary(expiringDateTime)};
}

}  // namespace Gameplay::Boosters
