#pragma once
/// Free credits for watching an ad: a fixed amount per payout; after `freeMoneyDistributionLimit` payouts the offer
/// pauses for `timeLimitInSeconds`. The pause end (local store) and the payout count (device preferences) survive
/// restarts, and a local notification announces the end of each pause. Read from "SupportSystems/FreeMoneyDispatcher".
#include <functional>

#include "app_services/notifications/notification_appearance_data.h"
#include "engine/assets/json_record.h"

namespace Rewards {

class FreeMoneyDispatcher {
 public:
  static constexpr const char* kResourcePath = "SupportSystems/FreeMoneyDispatcher";
  static constexpr const char* FreeMoneyPauseExpirationDateKey = "FreeMoneyPauseExpirationDate";
  static constexpr const char* DistributedFreeMoneyCountKey = "DistributedFreeMoneyCount";

  /// The asset, loaded once and kept for the run.
  static FreeMoneyDispatcher& Instance();

  Notifications::NotificationAppearanceData _notificationAppearanceData{
      "FREE MONEY AVAILABLE!", "Grab it while they are", "Get some free money and pump your car"};
  float timeLimitInSeconds = 0;        // length of the pause, seconds
  int freeMoneyDistributionLimit = 0;  // payouts before a pause
  int freeMoneyAmount = 0;             // credits per payout

  float TimeLimit() const { return timeLimitInSeconds; }
  int FreeMoneyDistributionLimit() const { return freeMoneyDistributionLimit; }
  int FreeMoneyAmount() const { return freeMoneyAmount; }

  /// Seconds until the pause ends; 0 when there is none or it is over.
  float GetRemainingTimeLimit() const;
  /// Payouts since the last reset; reading it after a pause has ended resets it to 0.
  int DistributedFreeMoneyCount() const;
  /// The pause is running and the count is at the limit.
  bool FreeMoneyDistributionLimitIsReached() const;
  /// Shows an ad and pays once it has closed; `onFailed` when no ad can be shown or the pause runs.
  void GiveFreeMoney(const std::function<void()>& onSuccessful, const std::function<void()>& onFailed);

  ZARVO_JSON_FIELDS(FreeMoneyDispatcher, _notificationAppearanceData, timeLimitInSeconds, freeMoneyDistributionLimit,
                    freeMoneyAmount)

 private:
  void SetDistributedFreeMoneyCount(int count) const;
  void GiveMoneyInternal();
  void SetTimeLimit();
};

}  // namespace Rewards
