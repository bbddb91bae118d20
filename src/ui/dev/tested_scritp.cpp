/*
 * Runs the bench's operations, most of them a single call or assignment. The country lookup is the
 * long one: a routine that makes two web requests in turn, the first to learn the device's own
 * address and the second to ask where that address lies. Both service addresses come from the
 * application's configuration, and the lookup ends quietly as soon as one step gives nothing
 * usable.
 */
#include "ui/dev/tested_scritp.h"

#include <memory>
#include <optional>

#include "app_services/launching/country_check.h"
#include "app_services/profile/local_user_runtime_profile.h"
#include "app_services/settings/game_settings.h"
#include "cars/configuring/car_entity_reader.h"
#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "platform/http/http.h"

namespace DevTools {
namespace {

constexpr int kRequestTimeoutMs = 5000;

// A missing key reads as an empty string, which SetCountry takes as a reason not to start.
std::string ConfigValue(const char* key) {
  const engine::Config& config = engine::Application::Current().config();
  return config.Has(key) ? config.GetString(key) : std::string{};
}

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

using Answer = std::shared_ptr<std::optional<platform::HttpResponse>>;

Answer Get(const std::string& url) {
  Answer answer = std::make_shared<std::optional<platform::HttpResponse>>();
  // The callback holds its own share of the slot, so a late response still has a place to land
  // after the routine has ended. The slot stays empty until the response arrives.
  platform::Http::Get(url, kRequestTimeoutMs, [answer](const platform::HttpResponse& response) { *answer = response; });
  return answer;
}

}  // namespace

std::optional<tested_scritp::IpApiData> tested_scritp::IpApiData::CreateFromJSON(const std::string& json) {
  try {
    IpApiData data;
    engine::OverwriteFromJson(nlohmann::json::parse(json), data);
    return data;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Keeps the root object, and with it the hierarchy this component sits in.
void tested_scritp::Awake() { engine::DontDestroyOnLoad(transform().root().gameObject()); }

void tested_scritp::Action1() {
  UserProfile::LocalUserRuntimeProfile::SetSelectedCarEntity(carEntity);
  UserProfile::LocalUserRuntimeProfile::SetDrivenCar(drivenCar);
}

void tested_scritp::Gamepad() { Settings::GameSettings::SetGamepadSupport(true); }

void tested_scritp::ChangeRender() {
  if (targetRendererData) targetRendererData->renderingMode = RendererData::RenderingMode::Deferred;
}

void tested_scritp::AnimateText() {
  if (feedback) engine::PlayFeedbacksForward(*feedback);
}

void tested_scritp::Reverse() {
  if (feedback) engine::PlayFeedbacksBackward(*feedback);
}

void tested_scritp::GetCountryName() { StartRoutine(SetCountry()); }

engine::Routine tested_scritp::SetCountry() {
  const std::string echoUrl = ConfigValue("ipEchoUrl");
  const std::string geoUrl = ConfigValue("ipGeoUrl");
  if (echoUrl.empty() || geoUrl.empty()) co_return;
  Answer echo = Get(echoUrl);
  // The raw pointer stays valid because the routine's own local keeps the slot alive while it is
  // suspended. The wait has no limit of its own and ends once the callback has stored a response,
  // failed ones included.
  co_await engine::WaitUntil([answer = echo.get()] { return answer->has_value(); });
  if (!(*echo)->ok) co_return;
  // The answer becomes part of the next address: only an IP address may.
  const std::string address = Trimmed((*echo)->body);
  if (!Launching::CountryCheck::IsIpAddress(address)) co_return;
  // The pieces are joined as they are, so the configured text must already end with its separator.
  Answer geo = Get(geoUrl + address + "/json/");
  co_await engine::WaitUntil([answer = geo.get()] { return answer->has_value(); });
  if (!(*geo)->ok) co_return;
  const std::optional<IpApiData> data = IpApiData::CreateFromJSON((*geo)->body);
  if (data) engine::Log::Info("Country: {}", data->country_name);
}

}  // namespace DevTools
