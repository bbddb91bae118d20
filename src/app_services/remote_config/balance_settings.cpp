/*
 * Gives access to three loaded assets and looks up promo codes. The accessors return modifiable
 * references to the loaded objects, so values that remote configuration writes into them are seen
 * by later readers.
 */
#include "app_services/remote_config/balance_settings.h"

#include "engine/assets/assets.h"

namespace RemoteConfiguration {

TempGameBalanceSettings& TempGameBalanceSettings::Instance() {
  return engine::Assets::Load<TempGameBalanceSettings>(kResourcePath);
}

RemoteEmailsAndLinks& RemoteEmailsAndLinks::Instance() {
  return engine::Assets::Load<RemoteEmailsAndLinks>(kResourcePath);
}

PromoCodesStorage& PromoCodesStorage::Instance() { return engine::Assets::Load<PromoCodesStorage>(kResourcePath); }

bool PromoCodesStorage::TryGetPromoCodeData(const std::string& promoCode, PromoCodeBase& foundPromoCodeData) const {
  for (const PromoCodeBase& code : promoCodes) {
    if (code.promoCode == promoCode) {
      foundPromoCodeData = code;
      return true;
    }
  }
  // Clears the caller's record, so that data from an earlier lookup cannot pass for a match.
  foundPromoCodeData = PromoCodeBase{};
  return false;
}

}  // namespace RemoteConfiguration
