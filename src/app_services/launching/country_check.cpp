/*
 * Runs a single routine of two chained web requests and destroys the component on every way out.
 * Each request puts its response in a shared slot that the routine polls, which spreads the wait
 * over frames. The first answer must prove to be an address before it becomes part of the second
 * request, and only the country code in the second answer decides whether the application quits.
 */
#include "app_services/launching/country_check.h"

#include <arpa/inet.h>

#include <memory>
#include <optional>

#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "platform/http/http.h"

namespace Launching {

namespace {

// A missing key reads as an empty string, which Check treats the same as an address left unset.
std::string ConfigValue(const char* key) {
  const engine::Config& config = engine::Application::Current().config();
  return config.Has(key) ? config.GetString(key) : std::string{};
}

std::string Trimmed(const std::string& text) {
  // For " ab\n" first is 1 and last is 2, so two characters are kept: "ab". Text of nothing but
  // blanks gives an empty string.
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

using Answer = std::shared_ptr<std::optional<platform::HttpResponse>>;

/// Starts a GET whose answer lands in the returned slot on the main thread.
Answer Get(const std::string& url) {
  // The callback shares ownership of the slot, so a late answer still has a place to land if the
  // routine has ended.
  Answer answer = std::make_shared<std::optional<platform::HttpResponse>>();
  platform::Http::Get(url, CountryCheck::kRequestTimeoutMs,
                      [answer](const platform::HttpResponse& response) { *answer = response; });
  return answer;
}

}  // namespace

bool CountryCheck::IsIpAddress(const std::string& text) {
  // Sized for the larger result: an IPv6 address fills 16 bytes, an IPv4 address 4.
  unsigned char buffer[16];
  return inet_pton(AF_INET, text.c_str(), buffer) == 1 || inet_pton(AF_INET6, text.c_str(), buffer) == 1;
}

// Keeps the object through a scene change, so the check can finish after the launch scene has been
// replaced.
void CountryCheck::Awake() { engine::DontDestroyOnLoad(gameObject()); }

void CountryCheck::Start() { StartRoutine(Check()); }

engine::Routine CountryCheck::Check() {
  const std::string echoUrl = ConfigValue("ipEchoUrl");
  const std::string geoUrl = ConfigValue("ipGeoUrl");
  if (echoUrl.empty() || geoUrl.empty()) {
    engine::Destroy(*this);
    co_return;
  }

  Answer echo = Get(echoUrl);
  // The raw pointer stays valid because the routine's own copy of the shared pointer holds the
  // slot throughout the wait.
  co_await engine::WaitUntil([answer = echo.get()] { return answer->has_value(); });
  if (!(*echo)->ok) {
    engine::Log::Info("country check: the address echo failed: {}", (*echo)->error);
    engine::Destroy(*this);
    co_return;
  }
  // The answer goes into the next request's path: only an address may.
  const std::string address = Trimmed((*echo)->body);
  if (!IsIpAddress(address)) {
    engine::Log::Info("country check: the address echo did not answer with an address");
    engine::Destroy(*this);
    co_return;
  }

  Answer geo = Get(geoUrl + address + "/json/");
  co_await engine::WaitUntil([answer = geo.get()] { return answer->has_value(); });
  if (!(*geo)->ok) {
    engine::Log::Info("country check: the geolocation failed: {}", (*geo)->error);
    engine::Destroy(*this);
    co_return;
  }
  IpApiData data;
  // Malformed JSON makes the parser throw; caught here, it ends the check like a failed request.
  try {
    engine::OverwriteFromJson(nlohmann::json::parse((*geo)->body), data);
  } catch (const std::exception& e) {
    engine::Log::Info("country check: the geolocation answer is unreadable: {}", e.what());
    engine::Destroy(*this);
    co_return;
  }
  if (data.country_code == "RU" || data.country_code == "ru") engine::Application::Current().Quit();
  engine::Destroy(*this);
}

}  // namespace Launching
