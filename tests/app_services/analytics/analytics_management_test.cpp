/*
 * Checks when AnalyticsManagement passes events on and what it sends. The fake service hands out
 * two pending tasks, one for the start and one for the consent check, and a test completes them by
 * setting their outcome. Frames must run afterwards for the component to notice; logging calls
 * reach the fake only once both have succeeded.
 */
#include "app_services/analytics/analytics_management.h"

#include <gtest/gtest.h>

#include "platform/analytics/analytics_service.h"
#include "support/test_app.h"

namespace {

namespace pa = platform::analytics;
using Analytics::AnalyticsManagement;

/// Start and consent check finish when the test says so.
class FakeAnalytics : public pa::AnalyticsService {
 public:
  // The test and the component share these task objects, so writing an outcome here is all it
  // takes to finish the operation.
  std::shared_ptr<pa::Task> start = std::make_shared<pa::Task>();
  std::shared_ptr<pa::Task> consent = std::make_shared<pa::Task>();
  std::vector<std::pair<std::string, pa::Parameters>> events;
  std::vector<pa::AdImpression> impressions;

  std::shared_ptr<const pa::Task> StartServices(const pa::ServiceOptions& o) override {
    environment = o.environment;
    return start;
  }
  std::shared_ptr<const pa::Task> CheckForRequiredConsents() override { return consent; }
  void RecordEvent(const std::string& name, const pa::Parameters& p) override { events.emplace_back(name, p); }
  void RecordAdImpression(const pa::AdImpression& i) override { impressions.push_back(i); }
  std::string environment;
};

class AnalyticsTest : public ::testing::Test {
 protected:
  // The fake is installed before the component is created, and one frame lets the component start.
  // Each test therefore begins with the service start already requested and still pending.
  void SetUp() override {
    app = std::make_unique<engine::Application>(testing_support::TestOptions(dir.path()));
    pa::InstallService(fake);
    engine::CreateGameObject("Analytics").AddComponent<AnalyticsManagement>();
    app->RunFrame(1.0 / 60);
  }
  testing_support::TempDir dir;
  std::unique_ptr<engine::Application> app;
  std::shared_ptr<FakeAnalytics> fake = std::make_shared<FakeAnalytics>();
};

TEST_F(AnalyticsTest, EventsBeforeTheStartAreDroppedForGood) {
  AnalyticsManagement::LogDriftStart(90);
  AnalyticsManagement::LogGetFreeCreditsForAd();
  EXPECT_EQ(fake->environment, "production");
  fake->start->outcome = pa::Task::Outcome::Succeeded;
  testing_support::RunFrames(*app, 2);
  EXPECT_FALSE(AnalyticsManagement::ServicesIsInitialized()) << "the consent check has not returned";
  fake->consent->outcome = pa::Task::Outcome::Succeeded;
  testing_support::RunFrames(*app, 2);
  ASSERT_TRUE(AnalyticsManagement::ServicesIsInitialized());
  // The two early calls were not queued: nothing arrives even after initialization succeeds.
  EXPECT_TRUE(fake->events.empty());
  EXPECT_TRUE(fake->impressions.empty());

  AnalyticsManagement::LogDriftStart(90);
  AnalyticsManagement::LogRacingFinish(45);
  AnalyticsManagement::LogIncreasedDriftControlBooster();
  // Three calls make two events, because the booster call is recorded as an ad impression.
  ASSERT_EQ(fake->events.size(), 2U);
  EXPECT_EQ(fake->events[0].first, "rideModeStarted");
  EXPECT_EQ(std::get<std::string>(fake->events[0].second.at("rideModeType")), "drift");
  // std::get throws if the variant holds another type, so these lines check the parameter's type
  // as well as its value.
  EXPECT_EQ(std::get<std::int64_t>(fake->events[0].second.at("rideSessionDuration")), 90);
  EXPECT_EQ(fake->events[1].first, "rideModeFinished");
  EXPECT_EQ(std::get<std::string>(fake->events[1].second.at("rideModeType")), "racing");
  ASSERT_EQ(fake->impressions.size(), 1U);
  // The id and the name differ by one letter, "increase" against "increased", and both spellings
  // are pinned here.
  EXPECT_EQ(fake->impressions[0].placementId, "increaseDriftControlBooster");
  EXPECT_EQ(fake->impressions[0].placementName, "increasedDriftControlBooster");
}

TEST_F(AnalyticsTest, FailedConsentCheckTurnsAnalyticsOffForTheRun) {
  fake->start->outcome = pa::Task::Outcome::Succeeded;
  fake->consent->outcome = pa::Task::Outcome::ConsentCheckFailed;
  fake->consent->reason = "no consent";
  // Ten frames leave ample room for a late initialization, so the false below means it was refused
  // and not merely delayed.
  testing_support::RunFrames(*app, 10);
  EXPECT_FALSE(AnalyticsManagement::ServicesIsInitialized());
  AnalyticsManagement::LogAppliedPromoCode("CODE");
  AnalyticsManagement::LogLoadedLobbyScene();
  EXPECT_TRUE(fake->events.empty());
}

}  // namespace
