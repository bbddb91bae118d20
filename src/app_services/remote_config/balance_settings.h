#pragma once
/// The authored assets that remote configuration may overwrite for a run: the balance numbers, the support
/// addresses and social links, and the promo codes. Each field's name is its JSON member name; the authored values
/// are the defaults.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/json_record.h"

namespace RemoteConfiguration {

class TempGameBalanceSettings {
 public:
  static constexpr const char* kResourcePath = "TempGameBalanceSettings";
  /// Loaded on first use and kept for the run.
  static TempGameBalanceSettings& Instance();

  std::int32_t firstStartWalletAmount = 0;         // credits given at the very first start
  float driftRideModeSessionDurationTime = 0;      // not used: the drift length comes from the drift set-up
  float racingRideModeSessionDurationTime = 0;     // s
  float testDriveRideModeSessionDurationTime = 0;  // s
  float driftPointsFactor = 1;
  float racingPointsFactor = 1;
  float driftPointsConvertDivider = 1;   // drift points per credit
  float racingPointsConvertDivider = 1;  // racing points per credit
  bool racingModeIsActive = true;
  bool racingModeInDevKey = false;
  float multiplayerRodeZuzovDurationTime = 0;  // s
  float forwardStiffness = 1;                  // of ground material 0
  float sidewaysStiffness = 1;                 // of ground material 0

  ZARVO_JSON_FIELDS(TempGameBalanceSettings, firstStartWalletAmount, driftRideModeSessionDurationTime,
                    racingRideModeSessionDurationTime, testDriveRideModeSessionDurationTime, driftPointsFactor,
                    racingPointsFactor, driftPointsConvertDivider, racingPointsConvertDivider, racingModeIsActive,
                    racingModeInDevKey, multiplayerRodeZuzovDurationTime, forwardStiffness, sidewaysStiffness)
};

class RemoteEmailsAndLinks {
 public:
  static constexpr const char* kResourcePath = "RemoteEmailsAndLinks";
  static RemoteEmailsAndLinks& Instance();

  const std::string& SupportEmail() const { return supportEmail; }
  const std::string& BugReportEmail() const { return bugReportEmail; }
  const std::string& AppleGameCenterLogInGuideURL() const { return appleGameCenterLogInGuideURL; }
  const std::string& VelmoraTwitterURL() const { return velmoraTwitterURL; }
  const std::string& VelmoraInstagramURL() const { return velmoraInstagramURL; }
  const std::string& VelmoraTelegramChannelURL() const { return velmoraTelegramChannelURL; }
  const std::string& VelmoraDiscordChannelURL() const { return velmoraDiscordURL; }

  ZARVO_JSON_FIELDS(RemoteEmailsAndLinks, supportEmail, bugReportEmail, appleGameCenterLogInGuideURL, velmoraTwitterURL,
                    velmoraInstagramURL, velmoraTelegramChannelURL, velmoraDiscordURL)

 private:
  std::string supportEmail;
  std::string bugReportEmail;
  std::string appleGameCenterLogInGuideURL;  // not opened by the game
  std::string velmoraTwitterURL;
  std::string velmoraInstagramURL;
  std::string velmoraTelegramChannelURL;
  std::string velmoraDiscordURL;
};

/// One promo code.
struct PromoCodeBase {
  std::string promoCode;                   // as the player types it, upper case
  std::int64_t expiryDate = 0;             // last valid moment in the 64-bit binary date form; 0 never expires
  std::int32_t moneyAmount = 0;            // credits; 0 or less grants none
  std::string carItemID;                   // a car granted as bought; empty or blank grants none
  std::vector<std::string> allowedUserID;  // generated user ids allowed; empty means everyone

  ZARVO_JSON_FIELDS(PromoCodeBase, promoCode, expiryDate, moneyAmount, carItemID, allowedUserID)
};

class PromoCodesStorage {
 public:
  static constexpr const char* kResourcePath = "PromoCodesStorage";
  static PromoCodesStorage& Instance();

  /// The first code that equals `promoCode` exactly; false and an empty record when none does.
  bool TryGetPromoCodeData(const std::string& promoCode, PromoCodeBase& foundPromoCodeData) const;
  const std::vector<PromoCodeBase>& PromoCodes() const { return promoCodes; }

  ZARVO_JSON_FIELDS(PromoCodesStorage, promoCodes)

 private:
  std::vector<PromoCodeBase> promoCodes;
};

}  // namespace RemoteConfiguration
