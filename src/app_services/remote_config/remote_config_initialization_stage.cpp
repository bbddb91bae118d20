/*
 * Fetches the remote configuration during start-up and lays it over the authored settings. Awake
 * subscribes to the service's completion event, Initialize starts the fetch, and
 * ApplyRemoteSettings does the rest when the response arrives. The balance, links, physics presets
 * and promo codes are overwritten member by member, with refused values counted. That count
 * decides whether a remote response is kept for the next start.
 */
#include "app_services/remote_config/remote_config_initialization_stage.h"

#include "app_services/consent/personal_user_info.h"
#include "app_services/remote_config/balance_settings.h"
#include "app_services/remote_config/remote_value_ranges.h"
#include "engine/assets/json_text.h"
#include "engine/core/log.h"
#include "engine/core/text_format.h"
#include "engine/scene/application.h"
#include "vehicle_physics/vehicle_physics_settings.h"

namespace RemoteConfiguration {
namespace {

/// Lays the remote object for `key` over `target` member by member. Text that is not JSON or not an object, a member
/// of the wrong type, and a member holding a number outside its sane range (of the table's `section`) are logged and
/// leave the authored value in place. Returns how many were refused.
template <class T>
int Overwrite(const RemoteConfigService& service, const char* key, const char* section, T& target) {
  nlohmann::json remote;
  try {
    // A key without a remote value falls back to an empty object, which has no members to apply
    // and counts as nothing refused.
    remote = engine::ParseJsonText(service.GetJson(key, "{}"));
  } catch (const engine::ContentError& e) {
    engine::Log::Error("Remote value {} is not JSON ({}); the authored values stay", key,
                       engine::PrintableText(std::string(e.what()).substr(e.field().size() + 2), 160));
    return 1;
  }
  if (!remote.is_object()) {
    engine::Log::Error("Remote value {} is not a JSON object; the authored values stay", key);
    return 1;
  }
  const RemoteValueRanges& ranges = RemoteValueRanges::Instance();
  int refused = 0;
  for (const auto& [member, value] : remote.items()) {
    if (const std::string why = ranges.Refusal(section, member, value); !why.empty()) {
      engine::Log::Error("Remote value {}: {}; the authored value stays", key, why);
      ++refused;
      continue;
    }
    // Each member is tried on a copy, so a conversion that fails halfway leaves the target as it
    // was. Members stand alone: if one of three has the wrong type, the other two are applied and
    // the result is 1.
    T trial = target;
    try {
      nlohmann::json one = nlohmann::json::object();
      one[member] = value;
      engine::OverwriteFromJson(one, trial);
      target = std::move(trial);
    } catch (const engine::ContentError& e) {
      engine::Log::Error("Remote value {}: {}; the authored value stays", key, engine::PrintableText(e.what(), 160));
      ++refused;
    }
  }
  return refused;
}

}  // namespace

void RemoteConfigInitializationStage::Awake() {
  // Subscribed here, before Initialize can start a fetch, so that the response finds its handler.
  RemoteConfigService::Instance().FetchCompleted.Add(*this,
                                                     [this](const ConfigResponse& r) { ApplyRemoteSettings(r); });
}

void RemoteConfigInitializationStage::Initialize() {
  if (_isInitialized) return;
  StartRoutine(Fetch());
}

engine::Routine RemoteConfigInitializationStage::Fetch() {
  co_await engine::EndOfFrame();
  RemoteConfigService& service = RemoteConfigService::Instance();
  service.SetEnvironmentID(engine::Application::Current().config().GetString("remoteConfigEnvironmentId"));
  _progress = 0.5F;
  // The routine ends without marking the stage as done. Progress stays at 0.5 until
  // ApplyRemoteSettings handles a response that is not pending.
  service.FetchConfigs(RemoteConfigAttributeData::GetUserAttribute(), RemoteConfigAttributeData::GetAppAttribute());
}

RemoteConfigUserAttributes RemoteConfigAttributeData::GetUserAttribute() {
  std::optional<PersonalData::PersonalUserData> data;
  if (PersonalData::PersonalUserInfo::TryGetPersonalData(data))
    return {PersonalData::ToString(data->gender), data->age};
  // Without stored personal data the request still goes out, with the gender not indicated and an
  // age of 0.
  return {PersonalData::ToString(PersonalData::Gender::DoNotIndicate), 0};
}

RemoteConfigAppAttributes RemoteConfigAttributeData::GetAppAttribute() {
  return {engine::Application::Current().version(), "android"};
}

void RemoteConfigInitializationStage::ApplyRemoteSettings(const ConfigResponse& response) {
  engine::Log::Info("{}", engine::Format("FETCHING STATUS: {0}", ToString(response.status)));
  engine::Log::Info("{}", engine::Format("RequestOrigin: {0}", ToString(response.origin)));
  // A pending response changes nothing and leaves the stage unfinished. Any other status runs on
  // to the end, so start-up does not depend on new values having arrived.
  if (response.status == ConfigRequestStatus::Pending) {
    engine::Log::Info("Pending fetching");
    return;
  }
  RemoteConfigService& service = RemoteConfigService::Instance();
  TempGameBalanceSettings& balance = TempGameBalanceSettings::Instance();
  constexpr const char* kPresets = RemoteValueRanges::kVehiclePhysicsConfigSection;
  // The balance comes first because its stiffness values are copied to the ground material further
  // down.
  int refused = Overwrite(service, kTempGameBalanceSettingsKey, kTempGameBalanceSettingsKey, balance);
  refused += Overwrite(service, kEmailsAndLinksKey, kEmailsAndLinksKey, RemoteEmailsAndLinks::Instance());
  if (GlobalVehiclePhysicsSettings* physics = GlobalVehiclePhysicsSettings::Instance()) {
    auto& presets = physics->vehiclePhysicsConfigs;
    // The presets are told apart by position: index 0 takes the drift values and index 1 the
    // racing values, so their order in the asset matters. A shorter list skips the missing ones.
    if (presets.size() > 0) refused += Overwrite(service, kDriftVehiclePhysicsConfigKey, kPresets, presets[0]);
    if (presets.size() > 1) refused += Overwrite(service, kRacingVehiclePhysicsConfigKey, kPresets, presets[1]);
  }
  // The list of codes is a single member, "promoCodes", so it is taken or refused as a whole; if
  // refused, the authored codes stay.
  refused += Overwrite(service, kPromoCodesStorageKey, kPromoCodesStorageKey, PromoCodesStorage::Instance());
  if (VehiclePhysicsGroundMaterials* ground = VehiclePhysicsGroundMaterials::Instance();
      ground && !ground->frictions.empty()) {
    // Copied even when no remote stiffness came, so the balance asset's values replace those
    // authored in material 0 in either case.
    ground->frictions[0].forwardStiffness = balance.forwardStiffness;
    ground->frictions[0].sidewaysStiffness = balance.sidewaysStiffness;
  }
  if (response.origin == ConfigOrigin::Remote) {
    // One refused value is enough to keep the whole configuration from being stored, though the
    // members that were accepted stay in force for this run.
    if (refused == 0) {
      service.KeepForNextStart();
    } else {
      engine::Log::Warning("The remote configuration is not kept for next time: {} of its values were refused",
                           refused);
    }
  }
  _isInitialized = true;
  _progress = 1;
  engine::Log::Info("Fetched");
}

}  // namespace RemoteConfiguration
