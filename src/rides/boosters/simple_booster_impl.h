#pragma once
/// One timed booster: active from the moment it is taken until its stored expiry, across restarts. Its record
/// lives in the device's local store under the booster's saving key; taking it schedules a notification for the
/// moment it can be taken again.
#include <optional>
#include <string>

#include "app_services/notifications/notification_appearance_data.h"
#include "rides/boosters/factor_based_booster.h"

namespace Gameplay::Boosters {

class SimpleBoosterImpl {
 public:
  SimpleBoosterImpl(std::string savingKey, Notifications::NotificationAppearanceData notificationAppearanceData);

  /// There is a record and now is before its expiry.
  bool IsActive();
  /// The record's factor while active, else 1.
  float GetBoosterFactor();
  /// Does nothing while the booster is active: an active booster is neither extended nor replaced.
  void ActivateBooster(float valueFactor, DateTime expiringDateTime);
  /// Seconds from taking to expiry (also once expired); 0 without a record.
  float GetBoosterFullDurationDateTime();
  /// Seconds left while active with a factor other than 1; otherwise 0.
  float GetBoosterRemainingTimeInSeconds();

  const std::string& SavingKey() const { return _savingKey; }

 private:
  /// The cached record, read from the store while there is none.
  const std::optional<FactorBasedBooster>& Booster();
  void GetBooster();

  std::optional<FactorBasedBooster> _factorBasedBoosterTemp;
  std::string _savingKey;
  Notifications::NotificationAppearanceData _notificationAppearanceData;
};

}  // namespace Gameplay::Boosters
