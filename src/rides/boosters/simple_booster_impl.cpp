/*
 * Runs one timed booster from its stored record. Queries go through Booster(), which reads the
 * local store while nothing is cached, and are answered from the record's dates, so an expired
 * record simply stops counting and is not deleted. ActivateBooster replaces the cached record,
 * stores it and then schedules the refill notification.
 */
#include "rides/boosters/simple_booster_impl.h"

#include "app_services/notifications/notifications_management.h"
#include "app_services/storage/available_storages.h"
#include "engine/assets/binary_record.h"
#include "engine/core/log.h"

namespace Gameplay::Boosters {

SimpleBoosterImpl::SimpleBoosterImpl(std::string savingKey,
                                     Notifications::NotificationAppearanceData notificationAppearanceData)
    : _savingKey(std::move(savingKey)), _notificationAppearanceData(std::move(notificationAppearanceData)) {}

const std::optional<FactorBasedBooster>& SimpleBoosterImpl::Booster() {
  // A missing record is not remembered as missing: each call reads the store again until a record
  // is found or the booster is taken.
  if (!_factorBasedBoosterTemp) GetBooster();
  return _factorBasedBoosterTemp;
}

void SimpleBoosterImpl::GetBooster() {
  std::optional<engine::Bytes> bytes;
  if (!StorageServices::AvailableStorages::LocalStorageService().TryGetBytes(_savingKey, bytes)) return;
  auto pack = engine::FromBytes<FactorBasedBoosterDataPack>(*bytes);
  if (!pack) {
    engine::Log::Error("The stored {} cannot be read; the booster counts as never taken", _savingKey);
    return;
  }
  _factorBasedBoosterTemp.emplace(*pack);
}

bool SimpleBoosterImpl::IsActive() { return Booster() && Booster()->IsValid(); }

// The neutral 1 lets a caller multiply by the factor without asking first whether the booster is
// active.
float SimpleBoosterImpl::GetBoosterFactor() { return IsActive() ? Booster()->ValueFactor() : 1.0F; }

void SimpleBoosterImpl::ActivateBooster(float valueFactor, DateTime expiringDateTime) {
  if (IsActive()) return;
  // Reached with no record or an expired one, which is overwritten. The cache is filled first
  // because the stored bytes are made from it.
  _factorBasedBoosterTemp.emplace(valueFactor, LocalNow(), expiringDateTime);
  StorageServices::AvailableStorages::LocalStorageService().SetBytes(
      _savingKey, engine::ToBytes(_factorBasedBoosterTemp->GetDataPack()));
  if (Notifications::NotificationsManagement* notifications = Notifications::NotificationsManagement::Instance()) {
    notifications->CreateNotification(_notificationAppearanceData.title, _notificationAppearanceData.subTitle,
                                      _notificationAppearanceData.body, expiringDateTime);
  } else {
    // The activation still stands, since the record is already cached and stored.
    engine::Log::Warning("No notification service: the refill of {} is not announced", _savingKey);
  }
}

float SimpleBoosterImpl::GetBoosterFullDurationDateTime() {
  return Booster() ? Booster()->GetFullDurationDateTime() : 0.0F;
}

float SimpleBoosterImpl::GetBoosterRemainingTimeInSeconds() {
  // With factor 2 and 90 seconds left the result is 90; after expiry the factor reads 1 and the
  // result is 0.
  if (!Booster() || GetBoosterFactor() == 1.0F) return 0;
  return Booster()->GetRemainingTimeInSeconds();
}

}  // namespace Gameplay::Boosters
