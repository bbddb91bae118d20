/*
 * Decides whether a payout is allowed, shows an ad for it, then credits the wallet and moves the
 * limit's state. That state is two stored values, the payout count and the end of the pause, read
 * afresh on each query. GiveFreeMoney checks the limit and hands the ad a payout callback; the
 * payout that reaches the limit also starts the pause. No timer ends a pause: the first read of
 * the count after it puts the count back to 0.
 */
#include "app_services/rewards/free_money_dispatcher.h"

#include <cmath>

#include "app_services/ads/ad_service.h"
#include "app_services/analytics/analytics_management.h"
#include "app_services/notifications/notifications_management.h"
#include "app_services/profile/cloud_wallet.h"
#include "app_services/storage/available_storages.h"
#include "engine/assets/assets.h"
#include "engine/core/globals.h"
#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "platform/storage/device_preferences.h"

namespace Rewards {

namespace {

constexpr double kTicksPerSecond = static_cast<double>(engine::WallClock::kTicksPerSecond);

// Holds a borrowed pointer to the loaded asset and does not own it.
struct DispatcherSlot {
  FreeMoneyDispatcher* _freeMoneyDispatcher = nullptr;
};

StorageServices::ILocalStorageService& Local() { return StorageServices::AvailableStorages::LocalStorageService(); }

std::int64_t LocalNow() { return engine::Application::Current().wallClock().LocalNowTicks(); }
std::int64_t LocalOffset() {
  return engine::Application::Current().wallClock().LocalOffsetSeconds() * engine::WallClock::kTicksPerSecond;
}

}  // namespace

FreeMoneyDispatcher& FreeMoneyDispatcher::Instance() {
  DispatcherSlot& slot = engine::Globals::Get<DispatcherSlot>();
  if (!slot._freeMoneyDispatcher) slot._freeMoneyDispatcher = &engine::Assets::Load<FreeMoneyDispatcher>(kResourcePath);
  return *slot._freeMoneyDispatcher;
}

float FreeMoneyDispatcher::GetRemainingTimeLimit() const {
  if (!Local().HasKey(FreeMoneyPauseExpirationDateKey)) return 0;
  // The stored moment is UTC; the rule compares local times, so both sides take the same offset.
  const std::int64_t endLocal =
      engine::FromBinaryDate(Local().GetLong(FreeMoneyPauseExpirationDateKey)) + LocalOffset();
  const std::int64_t now = LocalNow();
  if (now >= endLocal) return 0;
  // The subtraction is done in 64-bit ticks and only the difference becomes a float, since a float
  // would round a whole date far too coarsely.
  return static_cast<float>(static_cast<double>(endLocal - now) / kTicksPerSecond);
}

int FreeMoneyDispatcher::DistributedFreeMoneyCount() const {
  const int count = platform::DevicePreferences::GetInt(DistributedFreeMoneyCountKey, 0);
  // Both conditions are needed. A count below the limit is kept although no pause runs, and a
  // count at the limit must stay while one does. With a limit of 3, a count of 3 reads as 3 during
  // the pause and as 0 after it.
  if (GetRemainingTimeLimit() <= 0 && count >= freeMoneyDistributionLimit) {
    SetDistributedFreeMoneyCount(0);
    return 0;
  }
  return count;
}

// Const because it writes to the device preferences and not to the object, which lets the const
// getter above reset the count.
void FreeMoneyDispatcher::SetDistributedFreeMoneyCount(int count) const {
  platform::DevicePreferences::SetInt(DistributedFreeMoneyCountKey, count);
}

bool FreeMoneyDispatcher::FreeMoneyDistributionLimitIsReached() const {
  return GetRemainingTimeLimit() > 0 && DistributedFreeMoneyCount() >= freeMoneyDistributionLimit;
}

void FreeMoneyDispatcher::GiveFreeMoney(const std::function<void()>& onSuccessful,
                                        const std::function<void()>& onFailed) {
  if (FreeMoneyDistributionLimitIsReached()) {
    if (onFailed) onFailed();
    return;
  }
  // `onSuccessful` is captured by value, because the ad may finish after GiveFreeMoney has
  // returned.
  auto payout = [this, onSuccessful] {
    GiveMoneyInternal();
    Analytics::AnalyticsManagement::LogGetFreeCreditsForAd();
    if (onSuccessful) onSuccessful();
  };
  using AdvertisingServices::AdService;
  // A loaded non-skippable video goes first; the interstitial is tried only when there is none.
  if (auto* video = AdService::NonSkippable(); video && video->IsLoaded()) {
    video->Show(payout, onFailed, onFailed);
  } else if (auto* interstitial = AdService::Interstitial(); interstitial && interstitial->IsLoaded()) {
    interstitial->Show(payout, onFailed, onFailed);
  } else if (onFailed) {
    onFailed();
  }
}

void FreeMoneyDispatcher::GiveMoneyInternal() {
  const int count = DistributedFreeMoneyCount();
  // The pause is stored before the count, because a count at the limit with no pause running is
  // reset to 0 by the next read. With a limit of 3, counts 0 and 1 just go up, while a count of 2
  // starts the pause and then becomes 3.
  if (count + 1 >= freeMoneyDistributionLimit) SetTimeLimit();
  SetDistributedFreeMoneyCount(count + 1);
  UserProfile::CloudUserRuntimeProfile::Wallet().FillUp(freeMoneyAmount);
}

void FreeMoneyDispatcher::SetTimeLimit() {
  // A running pause is left alone, so a further payout neither lengthens it nor creates a second
  // notification.
  if (GetRemainingTimeLimit() > 0) return;
  const std::int64_t endLocal =
      LocalNow() + static_cast<std::int64_t>(std::llround(timeLimitInSeconds * kTicksPerSecond));
  // The store gets UTC and the notification local time. At an offset of +2 hours a pause ending at
  // 14:00 is stored as 12:00, and GetRemainingTimeLimit adds the current offset to it again.
  Local().SetLong(FreeMoneyPauseExpirationDateKey, engine::ToBinaryDate(endLocal - LocalOffset()));
  if (auto* notifications = Notifications::NotificationsManagement::Instance()) {
    notifications->CreateNotification(_notificationAppearanceData.title, _notificationAppearanceData.subTitle,
                                      _notificationAppearanceData.body, endLocal);
  } else {
    engine::Log::Warning("free credits: no notifications service to announce the end of the pause");
  }
}

}  // namespace Rewards
