/*
 * Checks how AdService starts the ad SDK and routes its notifications, with a fake SDK installed
 * in a fresh application for each test. RunStage brings the service up through its initialization
 * stage. The tests then call Show, send notifications by hand through the listener the service
 * registered, and run a frame so that queued answers arrive. The fixture's counters record which
 * callback was run.
 */
#include "app_services/ads/ad_service.h"

#include <gtest/gtest.h>

#include "app_services/ads/ad_services_initialization_stage.h"
#include "app_services/ads/mediation_ads_service.h"
#include "app_services/consent/personal_user_info.h"
#include "platform/ads/ad_sdk.h"
#include "support/service_helpers.h"

namespace {

using AdvertisingServices::AdService;
namespace pads = platform::ads;

/// An ad service whose notifications the test sends, from the test's own thread as a service thread would.
class FakeSdk : public pads::AdSdk {
 public:
  void SetUserGender(pads::AdGender g) override { gender = g; }
  void SetUserAge(int a) override { age = a; }
  void SetUserId(const std::string& id) override { userId = id; }
  void Initialize(const std::string& key, const std::vector<pads::AdFormat>&, const pads::Consent&) override {
    appKey = key;
    ++initialized;
  }
  void SetListener(pads::AdFormat f, std::shared_ptr<pads::AdListener> l) override { listeners[int(f)] = l; }
  bool IsLoaded(pads::AdFormat f) const override { return loaded[int(f)]; }
  void Show(pads::AdFormat f) override { ++shows[int(f)]; }
  // Usable only once the service has registered its listener, so RunStage has to come first; until
  // then the pointer is null.
  pads::AdListener& Listener(pads::AdFormat f) { return *listeners[int(f)]; }

  std::optional<pads::AdGender> gender;
  std::optional<int> age;
  std::string userId, appKey;
  int initialized = 0;
  // Both formats start out loaded, so a test has to clear a flag to reach the not-loaded path. The
  // format's numeric value is the index, which limits these arrays to the values 0 and 1.
  bool loaded[2] = {true, true};
  int shows[2] = {0, 0};
  std::shared_ptr<pads::AdListener> listeners[2];
};

class AdServiceTest : public ::testing::Test {
 protected:
  void SetUp() override { Start({}); }
  void Start(const std::map<std::string, std::string>& config) {
    // Resetting first ends the old application before the next is built; the assignment alone
    // would construct the new one while the old was still alive.
    app.reset();
    app = std::make_unique<engine::Application>(testing_support::ConfiguredOptions(dir.path(), config));
    sdk = std::make_shared<FakeSdk>();
    pads::InstallSdk(sdk);
  }
  // Initialize brings the stage to half its progress, and a little over a second of frames
  // completes it. A failing ASSERT leaves only this helper, not the test that called it.
  void RunStage() {
    auto& stage = engine::CreateGameObject("Ads").AddComponent<AdvertisingServices::AdServicesInitializationStage>();
    EXPECT_EQ(stage.StageStatusName(), "SUBSYSTEMS CHECK");
    stage.Initialize();
    EXPECT_FLOAT_EQ(stage.Progress(), 0.5F);
    ASSERT_TRUE(AdService::IsInitialized());
    testing_support::RunSeconds(*app, 1.1);
    EXPECT_TRUE(stage.IsInitialized());
  }
  void Frame() { app->RunFrame(1.0 / 60); }

  testing_support::TempDir dir;
  std::unique_ptr<engine::Application> app;
  std::shared_ptr<FakeSdk> sdk;
  int closed = 0, notLoaded = 0, failed = 0;
};

TEST_F(AdServiceTest, KindsAreEmptyUntilTheStageRuns) {
  EXPECT_EQ(AdService::Interstitial(), nullptr);
  EXPECT_EQ(AdService::NonSkippable(), nullptr);
  RunStage();
  ASSERT_NE(AdService::NonSkippable(), nullptr);
  EXPECT_EQ(sdk->initialized, 1);
  EXPECT_EQ(sdk->appKey, "") << "no application key on the desktop";
  EXPECT_FALSE(sdk->gender) << "no personal data stored: no user data sent";
  // A second call must not reach the SDK again, so the count stays at one.
  AdService::Initialize();
  EXPECT_EQ(sdk->initialized, 1);
}

TEST_F(AdServiceTest, NotLoadedAnswersAtOnceAndOnlyThatWay) {
  RunStage();
  sdk->loaded[int(pads::AdFormat::NonSkippableVideo)] = false;
  // The not-loaded callback runs inside Show, before any frame. The close notification sent
  // afterwards finds no one waiting, and the SDK is never asked to show.
  AdService::NonSkippable()->Show([&] { ++closed; }, [&] { ++notLoaded; }, [&] { ++failed; });
  EXPECT_EQ(notLoaded, 1) << "on the caller's frame";
  sdk->Listener(pads::AdFormat::NonSkippableVideo).OnAdClosed(true);
  Frame();
  EXPECT_EQ(closed + failed, 0);
  EXPECT_EQ(sdk->shows[int(pads::AdFormat::NonSkippableVideo)], 0);
}

TEST_F(AdServiceTest, OnlyTheLatestShowHearsAndOnlyOnce) {
  RunStage();
  int first = 0;
  // Both callbacks of the first show count into the same variable, so any answer to the replaced
  // request would be noticed, whether a close or a failure.
  AdService::Interstitial()->Show([&] { ++first; }, nullptr, [&] { ++first; });
  AdService::Interstitial()->Show([&] { ++closed; }, nullptr, [&] { ++failed; });
  EXPECT_EQ(sdk->shows[int(pads::AdFormat::Interstitial)], 2);
  auto& listener = sdk->Listener(pads::AdFormat::Interstitial);
  listener.OnAdClosed(true);
  EXPECT_EQ(closed, 0) << "queued to the main thread";
  // One frame is enough to deliver the queued notification.
  Frame();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(closed, 1);
  // A later notification of the same format, before the next show, pays nothing again.
  listener.OnAdClosed(true);
  listener.OnAdFailedToLoad("no fill");
  Frame();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(failed, 0);
}

TEST_F(AdServiceTest, VideoClosedEarlyStillClosesAndFailuresReachOnFailed) {
  RunStage();
  auto& listener = sdk->Listener(pads::AdFormat::NonSkippableVideo);
  AdService::NonSkippable()->Show([&] { ++closed; }, nullptr, [&] { ++failed; });
  // The false flag marks a video left early, and the closed callback runs all the same.
  listener.OnAdClosed(false);
  Frame();
  EXPECT_EQ(closed, 1);
  AdService::NonSkippable()->Show([&] { ++closed; }, nullptr, [&] { ++failed; });
  listener.OnAdShowFailed("broken");
  Frame();
  EXPECT_EQ(failed, 1);
  // Still one from the first show: the failed show ran its failure callback and did not also
  // report a close.
  EXPECT_EQ(closed, 1);
}

TEST_F(AdServiceTest, PersonalDataGoesToTheServiceByGender) {
  struct Case {
    PersonalData::Gender gender;
    std::optional<pads::AdGender> sent;
  };
  // A gender that was not indicated must leave the SDK's value unset, while age and user id are
  // still sent. NonBinary maps to Other.
  for (const Case& c :
       {Case{PersonalData::Gender::DoNotIndicate, std::nullopt}, Case{PersonalData::Gender::Male, pads::AdGender::Male},
        Case{PersonalData::Gender::Female, pads::AdGender::Female},
        Case{PersonalData::Gender::NonBinary, pads::AdGender::Other}}) {
    // Every case gets a cleared store and a new application with a new fake, so no value can be
    // left over from the case before it.
    std::filesystem::remove_all(dir.path() / "Data.es3");
    Start({{"platform", "android"}});
    // The data has to be stored before the stage runs, because the SDK's values are compared
    // straight after RunStage.
    PersonalData::PersonalUserInfo::SetPersonalUserData({c.gender, 30, "drifter"});
    RunStage();
    EXPECT_EQ(sdk->gender, c.sent);
    EXPECT_EQ(sdk->age, 30);
    EXPECT_EQ(sdk->userId, "drifter");
    EXPECT_EQ(sdk->appKey, engine::Application::Current().config().GetString("adsAppKeyAndroid"));
  }
}

}  // namespace
