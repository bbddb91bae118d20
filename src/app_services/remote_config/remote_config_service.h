#pragma once
/// The remote configuration service: one JSON object fetched by HTTP GET with a time-out, with the player's and the
/// application's attributes in the query. An answer longer than kMaxAnswerBytes or nested deeper than the JSON text
/// limit is a failed fetch. The last answer that applied whole is kept in the data folder and stands in when a fetch
/// fails; with no address configured a fetch fails at once. Completions arrive on the main thread.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/event.h"

namespace RemoteConfiguration {

enum class ConfigRequestStatus { Pending, Success, Failed };
enum class ConfigOrigin { Default, Cached, Remote };
const char* ToString(ConfigRequestStatus status);
const char* ToString(ConfigOrigin origin);

struct ConfigResponse {
  ConfigRequestStatus status = ConfigRequestStatus::Failed;
  ConfigOrigin origin = ConfigOrigin::Default;
};

struct RemoteConfigUserAttributes {
  std::string gender;
  int age = 0;
};

struct RemoteConfigAppAttributes {
  std::string appVersion;
  std::string platform;
};

class RemoteConfigService {
 public:
  static constexpr const char* kCacheFile = "remote-config.json";
  static constexpr std::size_t kMaxAnswerBytes = std::size_t{512} << 10;
  static RemoteConfigService& Instance();

  void SetEnvironmentID(const std::string& environmentId) { _environmentId = environmentId; }
  void FetchConfigs(const RemoteConfigUserAttributes& user, const RemoteConfigAppAttributes& app);
  /// Raised once for every fetch, on the main thread.
  engine::Event<const ConfigResponse&> FetchCompleted;

  /// The value under `key` as JSON text; a value given as a string is taken as JSON text itself.
  std::string GetJson(const std::string& key, const std::string& defaultValue) const;

  /// Keeps the answer of this run's fetch for the next start, once it has applied with nothing refused: an answer
  /// that failed to apply is never kept, so it cannot fail every later start too.
  void KeepForNextStart();

 private:
  void Complete(bool fetched, const std::string& body, const std::string& error);

  std::string _environmentId;
  nlohmann::json _config = nlohmann::json::object();
  bool _fetchedThisRun = false;  // _config is a new answer from the server, not yet kept
};

}  // namespace RemoteConfiguration
