/*
 * Turns the reply to one HTTP GET into the JSON object that GetJson reads, and raises
 * FetchCompleted with how that went. FetchConfigs builds the address and starts the request; its
 * callback ends in Complete, which sets _config to the new answer, else to the copy on disk, else
 * to an empty object. A new answer is only marked by _fetchedThisRun, and it reaches the disk when
 * KeepForNextStart is called after it has applied.
 */
#include "app_services/remote_config/remote_config_service.h"

#include "engine/assets/json_text.h"
#include "engine/core/globals.h"
#include "engine/core/log.h"
#include "engine/core/small_file.h"
#include "engine/core/text_format.h"
#include "engine/scene/application.h"
#include "platform/http/http.h"
#include "platform/storage/durable_file.h"

namespace RemoteConfiguration {
namespace {

std::filesystem::path CachePath() { return engine::Application::Current().dataDir() / RemoteConfigService::kCacheFile; }

/// The answer as one JSON object, or null when it is not one (or nested too deep to handle).
nlohmann::json ParseObject(const std::string& text, std::string& why) {
  try {
    nlohmann::json j = engine::ParseJsonText(text);
    if (j.is_object()) return j;
    // Valid JSON that is an array, a number or a literal null is refused here too, because GetJson
    // looks values up by key.
    why = "it is not a JSON object";
  } catch (const engine::ContentError& e) {
    // The first field().size() + 2 characters of the message are dropped, 5 for a field named
    // "min", so that the log shows the reason without that prefix.
    why = engine::PrintableText(std::string(e.what()).substr(e.field().size() + 2), 160);
  }
  // Null and not an empty object: Complete tells a failure by is_null, while {} is a valid answer.
  return {};
}

// Only the value is escaped, so `name` must already be fit for a query; the callers here pass
// literals.
std::string Query(const std::string& name, const std::string& value) {
  return name + "=" + platform::Http::EscapeUrl(value);
}

}  // namespace

const char* ToString(ConfigRequestStatus status) {
  switch (status) {
    case ConfigRequestStatus::Pending:
      return "Pending";
    case ConfigRequestStatus::Success:
      return "Success";
    case ConfigRequestStatus::Failed:
      return "Failed";
  }
  return "Failed";
}

const char* ToString(ConfigOrigin origin) {
  switch (origin) {
    case ConfigOrigin::Default:
      return "Default";
    case ConfigOrigin::Cached:
      return "Cached";
    case ConfigOrigin::Remote:
      return "Remote";
  }
  return "Default";
}

RemoteConfigService& RemoteConfigService::Instance() { return engine::Globals::Get<RemoteConfigService>(); }

void RemoteConfigService::FetchConfigs(const RemoteConfigUserAttributes& user, const RemoteConfigAppAttributes& app) {
  const engine::Application& application = engine::Application::Current();
  const std::string url = application.config().GetString("remoteConfigUrl");
  if (url.empty()) {
    // Posted instead of called here, so this failure reaches Complete through the main thread's
    // queue and not from inside FetchConfigs.
    engine::Application::Current().mainThread().Post(
        [] { Instance().Complete(false, "", "no remote configuration address"); });
    return;
  }
  // An address that already has a query is continued: "cfg?v=1" becomes "cfg?v=1&environment=...",
  // while "cfg" becomes "cfg?environment=...".
  const std::string full = url + (url.find('?') == std::string::npos ? "?" : "&") +
                           Query("environment", _environmentId) + "&" + Query("gender", user.gender) + "&" +
                           Query("age", std::to_string(user.age)) + "&" + Query("appVersion", app.appVersion) + "&" +
                           Query("platform", app.platform);
  platform::Http::Get(
      full, application.config().GetInt("remoteConfigTimeoutMs"),
      [](const platform::HttpResponse& r) { Instance().Complete(r.ok, r.body, r.error); }, kMaxAnswerBytes);
}

void RemoteConfigService::Complete(bool fetched, const std::string& body, const std::string& error) {
  ConfigResponse response;
  // Cleared first, so that a failed second fetch cannot leave an earlier answer's mark standing
  // and let KeepForNextStart write the fallback object as if it were new.
  _fetchedThisRun = false;
  std::string why;
  if (fetched) {
    nlohmann::json answer = ParseObject(body, why);
    if (!answer.is_null()) {
      _config = std::move(answer);
      // Set before the event is raised, because a listener may call KeepForNextStart from inside
      // it.
      _fetchedThisRun = true;
      response = {ConfigRequestStatus::Success, ConfigOrigin::Remote};
      FetchCompleted.Raise(response);
      return;
    }
    engine::Log::Error("The remote configuration is ignored: {}", why);
  } else {
    engine::Log::Warning("Remote configuration not fetched: {}", engine::PrintableText(error, 160));
  }
  // The status stays Failed even when the kept copy can be used; only the origin tells the
  // listeners which values they are reading.
  response.status = ConfigRequestStatus::Failed;
  nlohmann::json last;
  if (const engine::SmallFile cached = engine::ReadSmallFile(CachePath(), kMaxAnswerBytes);
      cached.status == engine::SmallFile::Status::Read) {
    last = ParseObject(cached.text, why);
    if (last.is_null()) engine::Log::Warning("The kept remote configuration is ignored: {}", why);
  } else if (cached.status != engine::SmallFile::Status::Missing) {
    engine::Log::Warning("The kept remote configuration {} and is ignored", cached.error);
  }
  if (!last.is_null()) {
    _config = std::move(last);
    response.origin = ConfigOrigin::Cached;
  } else {
    // With an empty object every GetJson call returns its caller's default.
    _config = nlohmann::json::object();
    response.origin = ConfigOrigin::Default;
  }
  FetchCompleted.Raise(response);
}

void RemoteConfigService::KeepForNextStart() {
  if (!_fetchedThisRun) return;
  // Cleared before the write, so one answer is written at most once; a failed write is logged and
  // not tried again.
  _fetchedThisRun = false;
  std::string writeError;
  const std::string text = _config.dump();
  if (!platform::durable::WriteFile(CachePath(), engine::Bytes(text.begin(), text.end()), false, writeError)) {
    engine::Log::Warning("The remote configuration could not be kept for next time: {}", writeError);
  }
}

std::string RemoteConfigService::GetJson(const std::string& key, const std::string& defaultValue) const {
  auto it = _config.find(key);
  if (it == _config.end()) return defaultValue;
  // dump() would put quotes around a string and escape it. Returned as it is, the string
  // "{\"a\":1}" gives the same text as the object {"a":1}.
  return it->is_string() ? it->get<std::string>() : it->dump();
}

}  // namespace RemoteConfiguration
