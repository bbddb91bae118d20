/*
 * Checks a promo code against the loaded list and, if it passes, marks it used and pays its
 * reward. TryGetPromo runs IsValid first and ApplyPromoCode after it; both look the code up by its
 * exact text. Codes limited to listed players are matched against a generated user id, which is
 * cached for the run and stored on the device. Used flags go to the main store, the id to the
 * local one.
 */
#include "app_services/promo_codes/promo_code_management.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <random>

#include "app_services/analytics/analytics_management.h"
#include "app_services/profile/cloud_wallet.h"
#include "app_services/remote_config/balance_settings.h"
#include "app_services/remote_config/remote_config_initialization_stage.h"
#include "app_services/remote_config/remote_value_ranges.h"
#include "app_services/storage/available_storages.h"
#include "cars/model/car_entities_holder.h"
#include "cars/model/car_entity_processor.h"
#include "engine/core/globals.h"
#include "engine/core/random.h"
#include "engine/scene/application.h"

namespace PromoCodes {

namespace {

constexpr const char* kPromoCodesSection = RemoteConfiguration::RemoteConfigInitializationStage::kPromoCodesStorageKey;

struct PromoState {
  std::string _generatedUserID;
};

// Empty text counts as blank too, since all_of is true for an empty range. The character is taken
// as unsigned because isspace is undefined for negative values.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// The first match wins if a code is listed twice. The pointer leads into the storage's own list,
// so use it at once and do not keep it: replacing the list would leave it dangling.
const RemoteConfiguration::PromoCodeBase* Find(const std::string& promoCode) {
  for (const auto& entry : RemoteConfiguration::PromoCodesStorage::Instance().PromoCodes()) {
    if (entry.promoCode == promoCode) return &entry;
  }
  return nullptr;
}

/// A new id from the system's entropy: the game's own random source repeats by design, and two devices must
/// never share an id that codes are limited to.
std::string NewUserId() {
  std::random_device device;
  std::array<std::uint8_t, 16> bytes{};
  for (auto& b : bytes) b = static_cast<std::uint8_t>(device() & 0xFF);
  // 16 bytes are 128 bits; at 6 bits per character that takes 22 characters.
  return engine::Base64UrlEncode(bytes.data(), bytes.size());
}

}  // namespace

std::string PromoCodeManagement::GetGeneratedUserID() {
  const std::string& cached = engine::Globals::Get<PromoState>()._generatedUserID;
  // The cache is blank until the first call of the run; SetGeneratedUserID then fills it from the
  // store or with a new id.
  return IsBlank(cached) ? SetGeneratedUserID() : cached;
}

std::string PromoCodeManagement::SetGeneratedUserID() {
  auto& local = StorageServices::AvailableStorages::LocalStorageService();
  std::string id = local.GetString(kGeneratedUserIDKey).value_or("");
  if (IsBlank(id)) {
    id = NewUserId();
    local.SetString(kGeneratedUserIDKey, id);
  }
  engine::Globals::Get<PromoState>()._generatedUserID = id;
  return id;
}

// The checks run in a fixed order and the first failure gives the reason, so a code that is both
// expired and used reports "promo code expired". Nothing is marked as used here.
bool PromoCodeManagement::IsValid(const std::string& promoCode, std::string& errorDescription) {
  const RemoteConfiguration::PromoCodeBase* entry = Find(promoCode);
  if (!entry) {
    errorDescription = "invalid code";
    return false;
  }
  if (!entry->allowedUserID.empty()) {
    // Fetched just for limited codes, as the call may create and store an id.
    const std::string me = GetGeneratedUserID();
    if (std::find(entry->allowedUserID.begin(), entry->allowedUserID.end(), me) == entry->allowedUserID.end()) {
      errorDescription = "no permission";
      return false;
    }
  }
  if (entry->expiryDate != 0) {
    const engine::WallClock& clock = engine::Application::Current().wallClock();
    // The expiry is shifted by the local offset so that it can be compared with the local clock:
    // with an offset of 7200 s, an expiry of 12:00 becomes 14:00 local time. The comparison below
    // is strict, so the code still works at exactly 14:00.
    const std::int64_t expiryLocal =
        engine::FromBinaryDate(entry->expiryDate) + clock.LocalOffsetSeconds() * engine::WallClock::kTicksPerSecond;
    if (clock.LocalNowTicks() > expiryLocal) {
      errorDescription = "promo code expired";
      return false;
    }
  }
  if (StorageServices::AvailableStorages::MainStorageService().GetBool(GetKeyForStorage(promoCode))) {
    errorDescription = "promo code is used";
    return false;
  }
  errorDescription.clear();
  return true;
}

bool PromoCodeManagement::TryGetPromo(const std::string& promoCode, std::string& errorDescription) {
  if (!IsValid(promoCode, errorDescription)) return false;
  ApplyPromoCode(promoCode);
  return true;
}

void PromoCodeManagement::ApplyPromoCode(const std::string& promoCode) {
  // Performs no checks of its own, so call it after IsValid has accepted the code. If no entry is
  // found, the amount is 0 and the car is empty, and no reward is paid.
  const RemoteConfiguration::PromoCodeBase* entry = Find(promoCode);
  std::int32_t amount = entry ? entry->moneyAmount : 0;
  // However a code reached the game, it pays no more than the content's table of sane remote values allows.
  if (const auto* range =
          RemoteConfiguration::RemoteValueRanges::Instance().Find(kPromoCodesSection, "promoCodes.moneyAmount")) {
    // With a maximum of 5000, an amount of 8000 pays 5000. The lower end is not applied here;
    // amounts of 0 or less are dropped before FillUp.
    amount = static_cast<std::int32_t>(std::min<double>(amount, range->max));
  }
  const std::string car = entry ? entry->carItemID : std::string{};
  // The used flag and the reward land together: a game cut short never spends a code without paying it.
  const StorageServices::StorageWriteBatch reward(StorageServices::AvailableStorages::MainStorageService());
  // The flag's key is built from the code's text, as in "PromoIsUsedABC" for "ABC", so renaming a
  // code makes it usable again.
  StorageServices::AvailableStorages::MainStorageService().SetBool(GetKeyForStorage(promoCode), true);
  if (amount > 0) UserProfile::CloudUserRuntimeProfile::Wallet().FillUp(amount);
  if (!IsBlank(car)) {
    Car::Management::CarEntityProcessor::SetCarBoughtState(
        Car::Management::CarEntitiesHolder::Instance().GetCarEntity(car), true);
  }
  Analytics::AnalyticsManagement::LogAppliedPromoCode(promoCode);
}

}  // namespace PromoCodes
