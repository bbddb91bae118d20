/*
 * Checks the analytics log by reading back the file it writes, one JSON object to a line. The
 * first test follows start-up and two kinds of record through the application's own service; the
 * second gives a separate service a small cap and overfills it.
 */
#include "platform/analytics/desktop_analytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "support/test_app.h"

namespace {

// A line cut short makes the parser throw and so fails the test, while a file that is absent gives
// an empty list.
std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

TEST(DesktopAnalytics, EventsAreJsonLinesWithTypedParameters) {
  testing_support::TempDir dir;
  engine::Application app(testing_support::TestOptions(dir.path()));
  auto& service = platform::analytics::Service();
  auto started = service.StartServices({"production"});
  EXPECT_FALSE(started->done()) << "finishes in a later frame";
  app.RunFrame(1.0 / 60);
  EXPECT_EQ(started->outcome, platform::analytics::Task::Outcome::Succeeded);
  service.RecordEvent("rideModeStarted",
                      {{"rideModeType", std::string("drift")}, {"rideSessionDuration", std::int64_t{90}}});
  service.RecordAdImpression({platform::analytics::AdCompletionStatus::Completed,
                              platform::analytics::AdProvider::Other, "placement", "name"});
  const auto lines = Lines(dir.path() / "analytics.jsonl");
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_EQ(lines[0]["event"], "rideModeStarted");
  EXPECT_EQ(lines[0]["environment"], "production");
  EXPECT_TRUE(lines[0]["parameters"]["rideSessionDuration"].is_number_integer());
  EXPECT_EQ(lines[0]["parameters"]["rideSessionDuration"], 90);
  // The time comes from the test options' simulated clock, so it can be compared exactly.
  EXPECT_EQ(lines[0]["time"], "2027-01-15T08:00:00Z");
  EXPECT_EQ(lines[1]["completionStatus"], "Completed");
  EXPECT_EQ(lines[1]["placementId"], "placement");
}

TEST(DesktopAnalytics, FileIsMovedAsideAtItsCap) {
  testing_support::TempDir dir;
  engine::Application app(testing_support::TestOptions(dir.path()));
  const auto file = dir.path() / "a.jsonl";
  platform::analytics::DesktopAnalytics service(file, app.mainThread(), 1000);
  // The names and value in one event take 25 characters by themselves, so 100 events need over
  // 2500 bytes. That is more than two files of 1000 bytes, so the file is moved aside more than
  // once and the older one gives way.
  for (int i = 0; i < 100; ++i) service.RecordEvent("sceneLoaded", {{"sceneName", std::string("lobby")}});
  EXPECT_LE(std::filesystem::file_size(file), 1000U);
  EXPECT_LE(std::filesystem::file_size(file.string() + ".1"), 1000U);
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".2"));
  EXPECT_FALSE(Lines(file).empty()) << "every line stays whole";
}

}  // namespace
