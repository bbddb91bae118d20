#pragma once
/// The wall clock as the game sees it: real, or simulated so that a run repeats. Moments are UTC ticks of
/// 100 ns since 00:00 of 1 January of year 1; the local offset turns them into the device's local time.
#include <cstdint>

namespace engine {

class WallClock {
 public:
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  /// Ticks from 0001-01-01 to 1970-01-01.
  static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  /// A real clock reads the system; a simulated one starts at `startUtcTicks` and moves only with Advance.
  static WallClock Real();
  static WallClock Simulated(std::int64_t startUtcTicks, std::int64_t localOffsetSeconds);

  std::int64_t UtcNowTicks() const;
  std::int64_t LocalNowTicks() const { return UtcNowTicks() + LocalOffsetSeconds() * kTicksPerSecond; }
  std::int64_t LocalOffsetSeconds() const;
  void Advance(double seconds);
  bool simulated() const { return _simulated; }

 private:
  bool _simulated = false;
  std::int64_t _simulatedUtc = 0;
  std::int64_t _simulatedOffset = 0;
};

/// The 64-bit binary date form: top bit set, low 62 bits the UTC moment in ticks.
std::int64_t ToBinaryDate(std::int64_t utcTicks);
/// Reads a binary date back as UTC ticks. A value without the top bit is taken as plain ticks.
std::int64_t FromBinaryDate(std::int64_t binary);

}  // namespace engine
