#pragma once
/// One booster as taken: its factor and the local moments it was taken and expires, in memory and in the stored
/// form. Moments are local times in ticks of 100 ns since 00:00 of 1 January of year 1.
#include <cstdint>

namespace Gameplay::Boosters {

using DateTime = std::int64_t;  // a local moment, ticks

/// The device's local time now.
DateTime LocalNow();

/// The stored form: the dates in the 64-bit binary date form (UTC, top bit set).
struct FactorBasedBoosterDataPack {
  float valueFactor = 1;
  std::int64_t serializedStartDateTime = 0;
  std::int64_t serializedExpiringDateTime = 0;

  template <class A>
  void serialize(A& a) {
    a(valueFactor, serializedStartDateTime, serializedExpiringDateTime);
  }
};

class FactorBasedBooster {
 public:
  FactorBasedBooster(float valueFactor, DateTime startDateTime, DateTime expiringDateTime)
      : valueFactor(valueFactor), startDateTime(startDateTime), expiringDateTime(expiringDateTime) {}
  explicit FactorBasedBooster(const FactorBasedBoosterDataPack& pack);

  float ValueFactor() const { return valueFactor; }
  DateTime StartDateTime() const { return startDateTime; }
  DateTime ExpiringDateTime() const { return expiringDateTime; }
  /// Now is before the expiry.
  bool IsValid() const;
  /// Seconds from taking to expiry.
  float GetFullDurationDateTime() const;
  /// Seconds until expiry, never below 0.
  float GetRemainingTimeInSeconds() const;
  FactorBasedBoosterDataPack GetDataPack() const;

 private:
  float valueFactor;
  DateTime startDateTime;
  DateTime expiringDateTime;
};

}  // namespace Gameplay::Boosters
