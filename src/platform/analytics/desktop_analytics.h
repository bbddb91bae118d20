#pragma once
/// Desktop analytics: every recorded event is one JSON line in a file (normally "analytics.jsonl" in the data folder).
/// When a line would take the file past `maxBytes`, the file is moved aside to "<name>.1" (replacing an older one)
/// and a new one is begun, so the two together never hold much more than twice the cap.
#include <cstdint>
#include <filesystem>

#include "engine/core/main_thread_queue.h"
#include "platform/analytics/analytics_service.h"

namespace platform::analytics {

class DesktopAnalytics : public AnalyticsService {
 public:
  static constexpr std::uintmax_t kDefaultMaxBytes = std::uintmax_t{512} * 1024;

  DesktopAnalytics(std::filesystem::path file, engine::MainThreadQueue& mainThread,
                   std::uintmax_t maxBytes = kDefaultMaxBytes);

  std::shared_ptr<const Task> StartServices(const ServiceOptions& options) override;
  std::shared_ptr<const Task> CheckForRequiredConsents() override;
  void RecordEvent(const std::string& name, const Parameters& parameters) override;
  void RecordAdImpression(const AdImpression& impression) override;

  const std::filesystem::path& file() const { return _file; }

 private:
  std::shared_ptr<const Task> FinishNextFrame(Task::Outcome outcome);
  void Append(const std::string& line);

  std::filesystem::path _file;
  engine::MainThreadQueue& _mainThread;
  std::uintmax_t _maxBytes;
  std::string _environment;
};

}  // namespace platform::analytics
