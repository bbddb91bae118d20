#include "app_services/remote_config/remote_config_initialization_stage.h"

#include "app_services/consent/personal_user_info.h"
#include "app_services/remote_config/balance_settings.h"
#include "engine/core/log.h"
#include "engine/core/text_format.h"
#include "engine/scene/application.h"
#include "vehicle_physics/vehicle_physics_settings.h"

namespace RemoteConfiguration {
namespace {

/// Lays the remote object for `key` over `target` member by member. A value that is not JSON, not an object, or a
/// member of the wrong type is logged and leaves the authored value in place.
template <class T>
void Overwrite(const RemoteConfigService& service, const char* key, T& target) {
  const std::string text = service.GetJson(key, "{}");
  const nlohmann::json remote = nlohmann::json::parse(text, nullptr, false);
  if (!remote.is_object()) {
    engine::Log::Error("Remote value {} is not a JSON object; the authored values stay", key);
    return;
  }
  for (const auto& [member, value] : remote.items()) {
    T trial = target;
    try {
      engine::OverwriteFromJson(nlohmann::json{{member, value}}, trial);
      target = std::move(trial);
    } catch (const engine::ContentError& e) {
      engine::Log::Error("Remote value {}: {}; the authored value stays", key, e.what());
    }
  }
}

}  // namespace

void RemoteConfigInitializationStage::Awake() {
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
  service.FetchConfigs(RemoteConfigAttributeData::GetUserAttribute(), RemoteConfigAttributeData::GetAppAttribute());
}

RemoteConfigUserAttributes RemoteConfigAttributeData::GetUserAttribute() {
  std::optional<PersonalData::PersonalUserData> data;
  if (PersonalData::PersonalUserInfo::TryGetPersonalData(data))
    return {PersonalData::ToString(data->gender), data->age};
  return {PersonalData::ToString(PersonalData::Gender::DoNotIndicate), 0};
}

RemoteConfigAppAttributes RemoteConfigAttributeData::GetAppAttribute() {
  return {engine::Application::Current().version(), "android"};
}

void RemoteConfigInitializationStage::ApplyRemoteSettings(const ConfigResponse& response) {
  engine::Log::Info("{}", engine::Format("FETCHING STATUS: {0}", ToString(response.status)));
  engine::Log::Info("{}", engine::Format("RequestOrigin: {0}", ToString(response.origin)));
  if (response.status == ConfigRequestStatus::Pending) {
    engine::Log::Info("Pending fetching");
    return;
  }
  const RemoteConfigService& service = RemoteConfigService::Instance();
  TempGameBalanceSettings& balance = TempGameBalanceSettings::Instance();
  Overwrite(service, kTempGameBalanceSettingsKey, balance);
  Overwrite(service, kEmailsAndLinksKey, RemoteEmailsAndLinks::Instance());
  if (GlobalVehiclePhysicsSettings* physics = GlobalVehiclePhysicsSettings::Instance()) {
    auto& presets = physics->vehiclePhysicsConfigs;
    if (presets.size() > 0) Overwrite(service, kDriftVehiclePhysicsConfigKey, presets[0]);
    if (presets.size() > 1) Overwrite(service, kRacingVehiclePhysicsConfigKey, presets[1]);
  }
  Overwrite(service, kPromoCodesStorageKey, PromoCodesStorage::Instance());
  if (VehiclePhysicsGroundMaterials* ground = VehiclePhysicsGroundMaterials::Instance();
      ground && !ground->frictions.empty()) {
    ground->frictions[0].forwardStiffness = balance.forwardStiffness;
    ground->frictions[0].sidewaysStiffness = balance.sidewaysStiffness;
  }
  _isInitialized = true;
  _progress = 1;
  engine::Log::Info("Fetched");
}

}  // namespace RemoteConfiguration
