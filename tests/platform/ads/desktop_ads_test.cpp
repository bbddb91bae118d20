/*
 * Runs the desktop ad service and the consent form inside a real application whose frames the
 * tests advance themselves. Listeners count notifications in atomics, and a test waits for an
 * outcome by running frames until a count or a loaded state turns up. Screens are worked through
 * their static Showing() pointers, as a player's press would work them. Ad tests go through Start,
 * which sets listeners before the service starts; consent tests use one listener for both the
 * check and the form.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "platform/ads/ad_sdk.h"
#include "platform/ads/consent_form_screen.h"
#include "platform/ads/house_ad.h"
#include "support/service_helpers.h"

namespace {

using platform::ads::AdFormat;
using testing_support::ConfiguredOptions;
using testing_support::RunUntil;

/// Counts notifications and notes whether any arrived on the main thread.
class Recorder : public platform::ads::AdListener {
 public:
  // The id must be that of the thread that runs the frames, which here is the test's own.
  explicit Recorder(std::thread::id mainThread) : _main(mainThread) {}
  void OnAdLoaded() override { Note(loaded); }
  void OnAdFailedToLoad(const std::string&) override { Note(failedToLoad); }
  void OnAdShowFailed(const std::string&) override { Note(showFailed); }
  void OnAdClosed(bool f) override {
    // The result is stored before the count goes up, so a test that has seen closed == 1 also
    // reads the matching finished value.
    finished = f;
    Note(closed);
  }
  // These are atomic because notifications come from another thread while the test polls them
  // between frames.
  std::atomic<int> loaded{0}, failedToLoad{0}, showFailed{0}, closed{0};
  std::atomic<bool> finished{false}, onMainThread{false};

 private:
  // The thread is noted before the counter is raised, so whoever waits for the count finds
  // onMainThread already settled.
  void Note(std::atomic<int>& counter) {
    if (std::this_thread::get_id() == _main) onMainThread = true;
    ++counter;
  }
  std::thread::id _main;
};

// Each format has its own recorder, so a notice about one is never counted for the other. The
// pointers are shared with the service, and the test keeps its copies to read the counts.
struct Formats {
  std::shared_ptr<Recorder> interstitial, video;
};

// Sets both listeners before Initialize, so that even a load that ends at once is counted.
Formats Start(std::thread::id main) {
  Formats f{std::make_shared<Recorder>(main), std::make_shared<Recorder>(main)};
  auto& sdk = platform::ads::Sdk();
  sdk.SetListener(AdFormat::Interstitial, f.interstitial);
  sdk.SetListener(AdFormat::NonSkippableVideo, f.video);
  sdk.Initialize("key", {AdFormat::Interstitial, AdFormat::NonSkippableVideo}, {});
  return f;
}

TEST(DesktopAds, VideoHoldsTheGameForFiveSecondsAndClosesFromAnotherThread) {
  testing_support::TempDir dir;
  engine::Application app(ConfiguredOptions(dir.path()));
  Formats f = Start(std::this_thread::get_id());
  auto& sdk = platform::ads::Sdk();
  ASSERT_TRUE(RunUntil(app, [&] { return sdk.IsLoaded(AdFormat::NonSkippableVideo); }));
  // A scale that is neither 0 nor 1 lets the last checks tell a restored value from a plain reset
  // to 1.
  engine::Time::SetTimeScale(0.05F);
  sdk.Show(AdFormat::NonSkippableVideo);
  ASSERT_NE(platform::ads::HouseAd::Showing(), nullptr);
  EXPECT_FALSE(sdk.IsLoaded(AdFormat::NonSkippableVideo)) << "a shown ad is used up";
  EXPECT_EQ(engine::Time::timeScale(), 0) << "the game is held";
  platform::ads::HouseAd::Showing()->Close();
  EXPECT_NE(platform::ads::HouseAd::Showing(), nullptr) << "a video cannot be closed early";
  // 4.9 s and then 0.2 s put the two checks on either side of the five seconds. The time scale is
  // 0 meanwhile, so the countdown cannot run on scaled game time.
  testing_support::RunSeconds(app, 4.9);
  EXPECT_NE(platform::ads::HouseAd::Showing(), nullptr);
  testing_support::RunSeconds(app, 0.2);
  EXPECT_EQ(platform::ads::HouseAd::Showing(), nullptr);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.05F) << "the held time scale comes back";
  // The screen goes first and the notice follows from another thread, so the count has to be
  // waited for.
  ASSERT_TRUE(RunUntil(app, [&] { return f.video->closed == 1; }));
  EXPECT_TRUE(f.video->finished);
  EXPECT_FALSE(f.video->onMainThread);
  EXPECT_TRUE(RunUntil(app, [&] { return sdk.IsLoaded(AdFormat::NonSkippableVideo); })) << "the next ad loads";
}

TEST(DesktopAds, InterstitialClosesFromItsButton) {
  testing_support::TempDir dir;
  engine::Application app(ConfiguredOptions(dir.path()));
  Formats f = Start(std::this_thread::get_id());
  auto& sdk = platform::ads::Sdk();
  ASSERT_TRUE(RunUntil(app, [&] { return sdk.IsLoaded(AdFormat::Interstitial); }));
  sdk.Show(AdFormat::Interstitial);
  // Ten seconds is twice the length of the video, which shows that no timer closes this format.
  testing_support::RunSeconds(app, 10);
  ASSERT_NE(platform::ads::HouseAd::Showing(), nullptr) << "an interstitial waits for the player";
  platform::ads::HouseAd::Showing()->Close();
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_TRUE(RunUntil(app, [&] { return f.interstitial->closed == 1; }));
}

TEST(DesktopAds, ModesDecideWhatLoadsAndWhatFails) {
  struct Case {
    const char* mode;
    bool interstitialLoads, videoLoads;
  };
  for (const Case& c :
       {Case{"none", false, false}, Case{"interstitial-only", true, false}, Case{"fails", true, true}}) {
    SCOPED_TRACE(c.mode);
    testing_support::TempDir dir;
    engine::Application app(ConfiguredOptions(dir.path(), {{"ads", c.mode}}));
    Formats f = Start(std::this_thread::get_id());
    auto& sdk = platform::ads::Sdk();
    // The result is not checked because this only waits until each format has an answer of either
    // kind. Without it, the checks that expect nothing loaded could pass while a load was still
    // under way.
    RunUntil(app, [&] {
      return f.interstitial->loaded + f.interstitial->failedToLoad > 0 && f.video->loaded + f.video->failedToLoad > 0;
    });
    EXPECT_EQ(sdk.IsLoaded(AdFormat::Interstitial), c.interstitialLoads);
    EXPECT_EQ(sdk.IsLoaded(AdFormat::NonSkippableVideo), c.videoLoads);
    // In this mode both formats load and the failure comes at the show: no screen opens, and the
    // listener hears of a failed show instead of a close.
    if (std::string(c.mode) == "fails") {
      sdk.Show(AdFormat::NonSkippableVideo);
      EXPECT_EQ(platform::ads::HouseAd::Showing(), nullptr);
      EXPECT_TRUE(RunUntil(app, [&] { return f.video->showFailed == 1; }));
      EXPECT_EQ(f.video->closed, 0);
    }
  }
}

// One object hears both the consent check and the form, so a test can follow the whole sequence in
// one place.
class FormListener : public platform::ads::ConsentFormListener, public platform::ads::ConsentInfoListener {
 public:
  void OnConsentInfoUpdated() override { ++updated; }
  void OnConsentInfoUpdateFailed(const std::string&) override { ++updateFailed; }
  void OnConsentFormLoaded() override { ++loaded; }
  void OnConsentFormClosed() override { ++closed; }
  std::atomic<int> updated{0}, updateFailed{0}, loaded{0}, closed{0};
};

// The first application ends with the inner block, so the second one on the same folder can know
// the answer only from what was stored there.
TEST(DesktopConsent, AskedOnceAndRemembered) {
  testing_support::TempDir dir;
  {
    engine::Application app(ConfiguredOptions(dir.path()));
    auto& consents = platform::ads::Consents();
    auto listener = std::make_shared<FormListener>();
    consents.RequestConsentInfoUpdate("key", listener);
    ASSERT_TRUE(RunUntil(app, [&] { return listener->updated == 1; }));
    ASSERT_TRUE(consents.ShouldShowConsentDialog());
    auto form = consents.CreateForm(listener);
    form->Load();
    ASSERT_TRUE(RunUntil(app, [&] { return listener->loaded == 1; }));
    form->ShowAsDialog();
    ASSERT_TRUE(RunUntil(app, [] { return platform::ads::ConsentFormScreen::Showing() != nullptr; }));
    platform::ads::ConsentFormScreen::Showing()->Accept();
    EXPECT_TRUE(RunUntil(app, [&] { return listener->closed == 1; }));
    EXPECT_TRUE(consents.CurrentConsent().personalised);
  }
  engine::Application again(ConfiguredOptions(dir.path()));
  EXPECT_FALSE(platform::ads::Consents().ShouldShowConsentDialog());
  EXPECT_TRUE(platform::ads::Consents().CurrentConsent().asked);
}

TEST(DesktopConsent, NoFormWithoutAdsAndAFailedCheckWhenAdsFail) {
  testing_support::TempDir dir;
  {
    engine::Application app(ConfiguredOptions(dir.path(), {{"ads", "none"}}));
    // No check is requested here: without ads the dialog is not due in the first place.
    EXPECT_FALSE(platform::ads::Consents().ShouldShowConsentDialog());
  }
  engine::Application app(ConfiguredOptions(dir.path(), {{"ads", "fails"}}));
  auto listener = std::make_shared<FormListener>();
  platform::ads::Consents().RequestConsentInfoUpdate("key", listener);
  EXPECT_TRUE(RunUntil(app, [&] { return listener->updateFailed == 1; }));
  EXPECT_EQ(listener->updated, 0);
}

}  // namespace
