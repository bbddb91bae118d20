/*
 * Turns events and ad impressions into JSON lines and appends them to a file. Both kinds begin
 * with the same header, and Append moves a full file aside before it writes. Starting and the
 * consent check do no real work here, but their tasks still finish through the main thread queue,
 * so callers wait for them as they would for a remote service. Service creates this writer on
 * first use unless another service was installed.
 */
#include "platform/analytics/desktop_analytics.h"

#include <fmt/format.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/globals.h"
#include "engine/core/log.h"
#include "engine/scene/application.h"

namespace platform::analytics {

namespace {

/// "2027-01-15T08:00:00Z" for a UTC moment in ticks.
std::string IsoTime(std::int64_t utcTicks) {
  using namespace std::chrono;
  const std::int64_t unixSeconds = (utcTicks - engine::WallClock::kUnixEpochTicks) / engine::WallClock::kTicksPerSecond;
  const sys_seconds moment{seconds{unixSeconds}};
  // Splits the moment into a whole day and the time within it: 90061 seconds are day 1 and 3661
  // seconds over, which gives 1970-01-02T01:01:01Z.
  const sys_days day = floor<days>(moment);
  const year_month_day ymd{day};
  const hh_mm_ss hms{moment - day};
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", static_cast<int>(ymd.year()),
                     static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), hms.hours().count(),
                     hms.minutes().count(), hms.seconds().count());
}

const char* StatusName(AdCompletionStatus s) {
  switch (s) {
    case AdCompletionStatus::Completed:
      return "Completed";
    case AdCompletionStatus::Partial:
      return "Partial";
    case AdCompletionStatus::Incomplete:
      return "Incomplete";
  }
  return "Completed";
}

// The environment stays empty for events recorded before StartServices has run.
nlohmann::json Header(const std::string& event, const std::string& environment) {
  const std::int64_t now = engine::Application::Current().wallClock().UtcNowTicks();
  return {{"time", IsoTime(now)}, {"environment", environment}, {"event", event}};
}

}  // namespace

DesktopAnalytics::DesktopAnalytics(std::filesystem::path file, engine::MainThreadQueue& mainThread,
                                   std::uintmax_t maxBytes)
    : _file(std::move(file)), _mainThread(mainThread), _maxBytes(maxBytes) {}

std::shared_ptr<const Task> DesktopAnalytics::FinishNextFrame(Task::Outcome outcome) {
  auto task = std::make_shared<Task>();
  // The closure shares ownership of the task, so the caller may drop its pointer before the
  // outcome is set.
  _mainThread.Post([task, outcome] { task->outcome = outcome; });
  return task;
}

std::shared_ptr<const Task> DesktopAnalytics::StartServices(const ServiceOptions& options) {
  _environment = options.environment;
  return FinishNextFrame(Task::Outcome::Succeeded);
}

std::shared_ptr<const Task> DesktopAnalytics::CheckForRequiredConsents() {
  // Nothing on the desktop needs a separate analytics consent.
  return FinishNextFrame(Task::Outcome::Succeeded);
}

void DesktopAnalytics::RecordEvent(const std::string& name, const Parameters& parameters) {
  nlohmann::json line = Header(name, _environment);
  // Made an object explicitly, so an event without parameters writes {} and not null.
  nlohmann::json params = nlohmann::json::object();
  for (const auto& [key, value] : parameters) {
    // Each alternative of the variant keeps its own JSON type, so numbers and booleans are not
    // written as strings.
    std::visit([&params, &field = key](const auto& v) { params[field] = v; }, value);
  }
  // Nested under one key, so a parameter called "time" or "event" cannot replace a header field.
  line["parameters"] = std::move(params);
  Append(line.dump());
}

void DesktopAnalytics::RecordAdImpression(const AdImpression& impression) {
  nlohmann::json line = Header("adImpression", _environment);
  line["completionStatus"] = StatusName(impression.status);
  line["provider"] = "Other";
  line["placementId"] = impression.placementId;
  line["placementName"] = impression.placementName;
  Append(line.dump());
}

void DesktopAnalytics::Append(const std::string& line) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::exists(_file, ec) ? std::filesystem::file_size(_file, ec) : 0;
  // The extra 1 is the newline. With a cap of 524288 and 524200 bytes in the file, a line of 87
  // still fits and one of 88 moves the file aside. An empty file is not moved, so a line longer
  // than the cap is still written.
  if (!ec && size > 0 && size + line.size() + 1 > _maxBytes) {
    // If the move fails, the line below is still appended to the old file.
    std::filesystem::rename(_file, _file.string() + ".1", ec);
    if (ec) engine::Log::Warning("analytics: could not move {} aside: {}", _file.string(), ec.message());
  }
  std::ofstream out(_file, std::ios::app);
  out << line << '\n';
  if (!out) engine::Log::Warning("analytics: could not write {}", _file.string());
}

namespace {
struct AnalyticsState {
  std::shared_ptr<AnalyticsService> service;
};
}  // namespace

AnalyticsService& Service() {
  AnalyticsState& state = engine::Globals::Get<AnalyticsState>();
  if (!state.service) {
    engine::Application& app = engine::Application::Current();
    state.service = std::make_shared<DesktopAnalytics>(app.dataDir() / "analytics.jsonl", app.mainThread());
  }
  return *state.service;
}

void InstallService(std::shared_ptr<AnalyticsService> service) {
  // Installing nullptr makes the next Service call create the desktop service again. A reference
  // taken from Service earlier does not keep the old service alive.
  engine::Globals::Get<AnalyticsState>().service = std::move(service);
}

}  // namespace platform::analytics
