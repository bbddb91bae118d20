#pragma once
/// The start-up stage that fetches the remote configuration once and lays it over the authored balance numbers,
/// links, promo codes and the two car-physics presets, then gives ground material 0 the balance's stiffness. A
/// failed fetch is applied too: what it lacks keeps the authored values. A Pending completion keeps the stage open.
/// A number outside its sane range (the content's RemoteValueRanges) is refused and logged, and an answer with any
/// refused value is not kept for the next start.
#include <string>

#include "app_services/launching/initialization_stage.h"
#include "app_services/remote_config/remote_config_service.h"

namespace RemoteConfiguration {

/// The attributes sent with the fetch: the player's stored personal data and the application's version.
struct RemoteConfigAttributeData {
  /// The stored gender and age, or DoNotIndicate and 0 when none is stored.
  static RemoteConfigUserAttributes GetUserAttribute();
  static RemoteConfigAppAttributes GetAppAttribute();
};

class RemoteConfigInitializationStage : public Initialization::InitializationStage {
 public:
  static constexpr const char* kTempGameBalanceSettingsKey = "temp-game-balance-settings";
  static constexpr const char* kEmailsAndLinksKey = "emails-and-links";
  static constexpr const char* kDriftVehiclePhysicsConfigKey = "drift-vehicle-physics-config";
  static constexpr const char* kRacingVehiclePhysicsConfigKey = "racing-vehicle-physics-config";
  static constexpr const char* kPromoCodesStorageKey = "promo-codes-storage";
  // Declared by the service's key set; nothing reads them.
  static constexpr const char* kLatestReleaseAppVersionKey = "latest-release-app-version";
  static constexpr const char* kAndroidInReviewKey = "android-in-review";

  std::string StageStatusName() const override { return "FETCHING CHANGES"; }
  void Initialize() override;

  /// Applies one completion of the fetch.
  void ApplyRemoteSettings(const ConfigResponse& response);

 protected:
  void Awake() override;

 private:
  engine::Routine Fetch();
  bool _postSuccessAuthProcessIsDone = false;  // kept with the stage; nothing reads it
};

}  // namespace RemoteConfiguration
