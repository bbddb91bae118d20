/*
 * Gives the time in 100 ns ticks, from the system clock or from a stored moment that only Advance
 * moves, and packs ticks into a binary date and back. Both readings test the simulated flag first,
 * so a simulated clock never asks the system.
 */
#include "engine/core/wall_clock.h"

#include <chrono>
#include <ctime>

namespace engine {

WallClock WallClock::Real() { return WallClock{}; }

WallClock WallClock::Simulated(std::int64_t startUtcTicks, std::int64_t localOffsetSeconds) {
  WallClock c;
  c._simulated = true;
  c._simulatedUtc = startUtcTicks;
  c._simulatedOffset = localOffsetSeconds;
  return c;
}

std::int64_t WallClock::UtcNowTicks() const {
  if (_simulated) return _simulatedUtc;
  using namespace std::chrono;
  const auto since = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
  // The system clock counts from 1970: one second after that is the epoch constant plus
  // 10,000,000.
  return kUnixEpochTicks + since / 100;
}

std::int64_t WallClock::LocalOffsetSeconds() const {
  if (_simulated) return _simulatedOffset;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_gmtoff;
}

void WallClock::Advance(double seconds) {
  if (_simulated) _simulatedUtc += static_cast<std::int64_t>(seconds * kTicksPerSecond);
}

std::int64_t ToBinaryDate(std::int64_t utcTicks) {
  constexpr std::uint64_t kMask = (std::uint64_t{1} << 62) - 1;
  // Bit 63 is the sign, so the returned number is negative.
  const std::uint64_t v = (static_cast<std::uint64_t>(utcTicks) & kMask) | (std::uint64_t{1} << 63);
  return static_cast<std::int64_t>(v);
}

std::int64_t FromBinaryDate(std::int64_t binary) {
  constexpr std::uint64_t kMask = (std::uint64_t{1} << 62) - 1;
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(binary) & kMask);
}

}  // namespace engine
