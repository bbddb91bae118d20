#pragma once
/// The analytics service as the game sees it: it starts once, checks the consents it needs, and then records custom
/// events with named parameters and ad impressions. Starting and the consent check finish in a later frame, on the
/// main thread; a routine waits for them with `WaitUntil(task->done)`.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace platform::analytics {

using ParameterValue = std::variant<std::string, std::int64_t, double, bool>;
using Parameters = std::map<std::string, ParameterValue>;

/// An operation that finishes later. Read it once `done` is set.
struct Task {
  enum class Outcome { Pending, Succeeded, ConsentCheckFailed, Failed };
  Outcome outcome = Outcome::Pending;
  std::string reason;                 // why it failed
  std::vector<std::string> consents;  // identifiers of the consents that the check found
  bool done() const { return outcome != Outcome::Pending; }
};

struct ServiceOptions {
  std::string environment;
};

enum class AdCompletionStatus { Completed, Partial, Incomplete };
enum class AdProvider { Other };

struct AdImpression {
  AdCompletionStatus status = AdCompletionStatus::Completed;
  AdProvider provider = AdProvider::Other;
  std::string placementId;
  std::string placementName;
};

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  virtual std::shared_ptr<const Task> StartServices(const ServiceOptions& options) = 0;
  virtual std::shared_ptr<const Task> CheckForRequiredConsents() = 0;
  virtual void RecordEvent(const std::string& name, const Parameters& parameters) = 0;
  virtual void RecordAdImpression(const AdImpression& impression) = 0;
};

/// The service of this run: the one installed, else the desktop one that writes "analytics.jsonl".
AnalyticsService& Service();
void InstallService(std::shared_ptr<AnalyticsService> service);

}  // namespace platform::analytics
