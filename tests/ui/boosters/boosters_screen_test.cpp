/*
 * Drives the booster cards, their countdowns and the badge inside an application whose ad SDK and
 * analytics service are scripted. A press on the display asks for a video, the test ends that
 * video through the listener the SDK was given, and the outcome is then read from the booster, the
 * card and the badge. Time moves in two ways: frames run the countdown, and the wall clock is
 * advanced by hand for time spent with the screen closed. Start() sets up all of this and can run
 * again on the same data folder to act as a restart.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app_services/ads/ad_service.h"
#include "app_services/analytics/analytics_management.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_kit.h"
#include "platform/ads/ad_sdk.h"
#include "platform/analytics/analytics_service.h"
#include "rides/boosters/available_boosters.h"
#include "support/service_helpers.h"
#include "ui/boosters/available_boosters_display_ui.h"
#include "ui/boosters/boosters_notification_tag_ui.h"

namespace {

namespace pads = platform::ads;
namespace pa = platform::analytics;
using namespace UserInterfaceInteraction::BoostersScreen;
using Gameplay::Boosters::AvailableBoosters;

constexpr double kFrame = 1.0 / 60;

/// Every video loads or none does; the test decides how a shown one ends.
class ScriptedAds : public pads::AdSdk {
 public:
  void SetUserGender(pads::AdGender) override {}
  void SetUserAge(int) override {}
  void SetUserId(const std::string&) override {}
  void Initialize(const std::string&, const std::vector<pads::AdFormat>&, const pads::Consent&) override {}
  // The format's number is the index into a two-slot array, so a format must be valued 0 or 1 to
  // fit.
  void SetListener(pads::AdFormat f, std::shared_ptr<pads::AdListener> l) override { listeners[int(f)] = l; }
  bool IsLoaded(pads::AdFormat) const override { return loaded; }
  void Show(pads::AdFormat f) override {
    shown = int(f);
    ++shows;
  }
  // Needs a Show() first: until then `shown` is -1 and no listener belongs to it. The same holds
  // for Fail().
  void Close() { listeners[shown]->OnAdClosed(true); }
  void Fail() { listeners[shown]->OnAdShowFailed("no fill"); }
  bool loaded = true;
  int shown = -1;
  int shows = 0;
  std::shared_ptr<pads::AdListener> listeners[2];
};

/// Started and consented at once; keeps the ad impressions it is given.
class RecordedAnalytics : public pa::AnalyticsService {
 public:
  std::shared_ptr<const pa::Task> StartServices(const pa::ServiceOptions&) override { return Done(); }
  std::shared_ptr<const pa::Task> CheckForRequiredConsents() override { return Done(); }
  void RecordEvent(const std::string&, const pa::Parameters&) override {}
  void RecordAdImpression(const pa::AdImpression& i) override { impressions.push_back(i.placementName); }
  std::vector<std::string> impressions;

 private:
  // The task is already finished when it is handed out, so whoever polls it has nothing to wait
  // for.
  static std::shared_ptr<const pa::Task> Done() {
    auto task = std::make_shared<pa::Task>();
    task->outcome = pa::Task::Outcome::Succeeded;
    return task;
  }
};

/// One card built as the garage builds it: the offer and the countdown with its fill and text.
struct Card {
  BoosterInfo_UI* info = nullptr;
  engine::Image* fill = nullptr;
  engine::Text* text = nullptr;

  // Both halves are checked, so a card that shows offer and countdown together, or neither, counts
  // as neither offering nor counting down.
  bool Offering() const { return info->getBooster->activeSelf() && !info->timer->activeSelf(); }
  bool CountingDown() const { return !info->getBooster->activeSelf() && info->timer->activeSelf(); }
  std::string Time() const { return text->text(); }
};

class BoostersScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(); }

  void Start() {
    // The old application has to end before the next one is built, because ending it clears
    // process-wide state, which would otherwise hit the new one.
    app.reset();
    app = std::make_unique<engine::Application>(testing_support::ConfiguredOptions(dir.path()));
    ads = std::make_shared<ScriptedAds>();
    // Installed anew on every Start(), since the end of the previous application clears
    // process-wide state, and before AdService::Initialize() so that the service starts with this
    // SDK.
    pads::InstallSdk(ads);
    AdvertisingServices::AdService::Initialize();
    analytics = std::make_shared<RecordedAnalytics>();
    pa::InstallService(analytics);
    engine::CreateGameObject("Analytics").AddComponent<Analytics::AnalyticsManagement>();
    Frames(0.1);
    BuildScreen();
  }

  void BuildScreen() {
    engine::Canvas& canvas = engine::WidgetKit::MakeCanvas("UI");
    screen = &engine::WidgetKit::MakeElement(canvas.transform(), "Screen", {0, 0}).gameObject();
    // Kept inactive while the cards are built and wired, so that the display first becomes active
    // in Open(), with its four card pointers set.
    screen->SetActive(false);
    display = &screen->AddComponent<AvailableBoostersDisplay_UI>();
    display->moneyBoosterInfoUI = MakeCard(money).info;
    display->enginePowerBoosterInfoUI = MakeCard(enginePower).info;
    display->driftControlBoosterInfoUI = MakeCard(driftControl).info;
    display->noCollisionDetectionBoosterInfoUI = MakeCard(noCollision).info;
    engine::GameObject& badgeHolder = engine::WidgetKit::MakeElement(canvas.transform(), "Badge", {}).gameObject();
    badgeHolder.SetActive(false);
    badge = &badgeHolder.AddComponent<BoostersNotificationTag_UI>();
    // MakeBadge also fills badgeCount through the pointer, so it has to run before badgeCount is
    // handed to the badge below.
    badgeDot = &engine::WidgetKit::MakeBadge(badgeHolder.transform(), &badgeCount).gameObject();
    badge->notificationTagGO = badgeDot;
    badge->availableBoosterQuantityText = badgeCount;
  }

  // Fills the caller's Card and returns the same one, which lets BuildScreen take `.info` from the
  // call. The screen must exist already, as the card is made under it.
  Card& MakeCard(Card& card) {
    engine::GameObject& go = engine::WidgetKit::MakeElement(screen->transform(), "Card", {}).gameObject();
    card.info = &go.AddComponent<BoosterInfo_UI>();
    card.info->getBooster = &engine::WidgetKit::MakeElement(go.transform(), "Offer", {}).gameObject();
    engine::GameObject& timer = engine::WidgetKit::MakeElement(go.transform(), "Timer", {}).gameObject();
    card.info->timer = &timer;
    auto& countdown = timer.AddComponent<BoosterRemainingTime_UI>();
    card.fill = &timer.AddComponent<engine::Image>();
    card.text = &engine::WidgetKit::MakeLabel(timer.transform(), "Time", "", 32);
    countdown.fillingImage = card.fill;
    countdown.timerText = card.text;
    card.info->boosterRemainingTimeUI = &countdown;
    return card;
  }

  void Open() { screen->SetActive(true); }
  void Close() { screen->SetActive(false); }
  /// The badge as it counts when it shows.
  std::string Badge() {
    badge->gameObject().SetActive(false);
    badge->gameObject().SetActive(true);
    // The text is read only while the dot is active; "hidden" is this helper's own word for a
    // badge that is off, as when all four boosters are taken.
    return badgeDot->activeSelf() ? badgeCount->text() : "hidden";
  }
  // kFrame only turns seconds into a count; the step itself is the default dt of RunFrames, so the
  // two must stay equal. Frames(0.1) gives 6.5, cut to 6 frames, and Frames(kFrame) gives 1.5, cut
  // to 1.
  void Frames(double seconds) { testing_support::RunFrames(*app, static_cast<int>(seconds / kFrame + 0.5)); }
  /// Watches the offered video to its end.
  void Watch() {
    // A video must be showing. The frame that follows gives the application a turn to act on the
    // outcome before the test looks at it.
    ads->Close();
    Frames(kFrame);
  }

  // Declared before `app` and so destroyed after it: the folder outlasts the application, and it
  // also keeps its contents when Start() replaces the application.
  testing_support::TempDir dir;
  std::unique_ptr<engine::Application> app;
  std::shared_ptr<ScriptedAds> ads;
  std::shared_ptr<RecordedAnalytics> analytics;
  // These point into objects of the current application. They go stale when it is reset, until
  // BuildScreen() sets them again.
  engine::GameObject* screen = nullptr;
  AvailableBoostersDisplay_UI* display = nullptr;
  Card money, enginePower, driftControl, noCollision;
  BoostersNotificationTag_UI* badge = nullptr;
  engine::GameObject* badgeDot = nullptr;
  engine::Text* badgeCount = nullptr;
};

// The cases share one screen and run in order, with earlier boosters still active, so the expected
// badge falls 4, 3, 2, 1, hidden. Moving a row means changing its badgeAfter.
TEST_F(BoostersScreenTest, EachOfferTakesItsBoosterForTenMinutesAfterTheVideoAndTheBadgeCountsDown) {
  Open();
  for (const Card* card : {&money, &enginePower, &driftControl, &noCollision}) EXPECT_TRUE(card->Offering());
  EXPECT_EQ(Badge(), "4");

  struct Case {
    // Lambdas without captures convert to plain function pointers, so a row can name both the
    // press and the way to fetch its booster.
    void (*offer)(AvailableBoostersDisplay_UI&);
    Gameplay::Boosters::SimpleBoosterImpl& (*booster)();
    Card* card;
    float factor;
    const char* badgeAfter;
    const char* impression;  // the analytics record of the taking
  };
  const Case cases[] = {
      {[](AvailableBoostersDisplay_UI& d) { d.TryGetMoneyBooster(); }, &AvailableBoosters::MoneyBooster, &money, 2, "3",
       "increasedEarningsBooster"},
      {[](AvailableBoostersDisplay_UI& d) { d.TryGetEnginePowerBooster(); }, &AvailableBoosters::EnginePowerBooster,
       &enginePower, 1.2F, "2", "increasedEnginePowerBooster"},
      {[](AvailableBoostersDisplay_UI& d) { d.TryGetDriftControlBooster(); }, &AvailableBoosters::DriftControlBooster,
       &driftControl, 1.15F, "1", "increasedDriftControlBooster"},
      {[](AvailableBoostersDisplay_UI& d) { d.TryGetNoCollisionDetectionBooster(); },
       &AvailableBoosters::NoCollisionDetectionBooster, &noCollision, 1.15F, "hidden", "increasedDriftControlBooster"},
  };
  for (const Case& c : cases) {
    // Videos shown by earlier cases are still in the count, so it is compared with its value
    // before this press.
    const int shows = ads->shows;
    c.offer(*display);
    EXPECT_EQ(ads->shows, shows + 1) << "one video per offer";
    EXPECT_FALSE(c.booster().IsActive()) << "nothing before the video ends";
    Watch();
    EXPECT_TRUE(c.booster().IsActive());
    EXPECT_FLOAT_EQ(c.booster().GetBoosterFactor(), c.factor);
    EXPECT_NEAR(c.booster().GetBoosterFullDurationDateTime(), 600, 1e-3);
    EXPECT_TRUE(c.card->CountingDown());
    // The 600 s read as 10:00, because the single frame run by Watch() is far short of the
    // countdown's first one-second step.
    EXPECT_EQ(c.card->Time(), "10:00");
    EXPECT_EQ(Badge(), c.badgeAfter);
    // Stops the test here if nothing was recorded, as back() on an empty vector is undefined.
    ASSERT_FALSE(analytics->impressions.empty());
    EXPECT_EQ(analytics->impressions.back(), c.impression);

    // A second press on the active card shows no video and changes nothing.
    c.offer(*display);
    EXPECT_EQ(ads->shows, shows + 1);
  }
}

TEST_F(BoostersScreenTest, NoVideoOrAFailedOneLeavesTheCardOffering) {
  Open();
  ads->loaded = false;
  display->TryGetMoneyBooster();
  Frames(kFrame);
  EXPECT_FALSE(AvailableBoosters::MoneyBooster().IsActive());
  EXPECT_TRUE(money.Offering());

  // Loaded again, so that this press gets as far as Show() and Fail() has a shown format whose
  // listener it can call.
  ads->loaded = true;
  display->TryGetMoneyBooster();
  ads->Fail();
  Frames(kFrame);
  EXPECT_FALSE(AvailableBoosters::MoneyBooster().IsActive());
  EXPECT_TRUE(money.Offering());
  EXPECT_EQ(Badge(), "4");
  EXPECT_TRUE(analytics->impressions.empty());
}

TEST_F(BoostersScreenTest, TheCountdownChangesColourPastEachQuarterAndEndsAtZero) {
  Open();
  display->TryGetMoneyBooster();
  Watch();
  struct Mark {
    const char* time;
    engine::Color color;
  };
  // A time exactly on a quarter mark already takes the next colour.
  const Mark marks[] = {
      {"10:00", BoosterRemainingTime_UI::full}, {"7:31", BoosterRemainingTime_UI::full},
      {"7:30", BoosterRemainingTime_UI::third}, {"5:01", BoosterRemainingTime_UI::third},
      {"5:00", BoosterRemainingTime_UI::half},  {"2:30", BoosterRemainingTime_UI::low},
      {"0:01", BoosterRemainingTime_UI::low},   {"0:00", BoosterRemainingTime_UI::low},
  };
  // On a length of 600 s the quarter marks are 450, 300 and 150 s: 7:31 (451 s) is still `full`,
  // while 7:30 (450 s) is `third`.
  const BoosterRemainingTime_UI& timer = *money.info->boosterRemainingTimeUI;
  // The marks must run from the longest time down, since the countdown goes one way and the loop
  // cannot return to a time already passed.
  for (const Mark& m : marks) {
    // The countdown steps once a second of game time: run until it shows the mark.
    for (int frame = 0; frame < 60 * 620 && money.Time() != m.time; ++frame) Frames(kFrame);
    // The loop gives up after 37,200 frames, 620 s of game time and so 20 s more than the whole
    // countdown; a mark that is skipped fails here instead of hanging.
    ASSERT_EQ(money.Time(), m.time);
    EXPECT_EQ(money.fill->color, m.color) << m.time;
    EXPECT_FLOAT_EQ(money.fill->fillAmount, timer.TimeLeft() / 600) << m.time;
  }
  EXPECT_FLOAT_EQ(money.fill->fillAmount, 0);
  EXPECT_EQ(money.info->boosterRemainingTimeUI->TimeLeft(), 0);
  EXPECT_TRUE(money.CountingDown()) << "the card goes back to its offer only at the next refresh";
}

TEST_F(BoostersScreenTest, ReopeningShowsTheStoredTimeAndAnExpiredBoosterOffersItselfAgain) {
  Open();
  display->TryGetMoneyBooster();
  Watch();
  Close();
  // Moves the clock without running a frame: 600 - 180 leaves 420 s, which reads 7:00, fills 0.7
  // and lies between the 450 and 300 s marks.
  app->wallClock().Advance(180);
  Open();
  EXPECT_TRUE(money.CountingDown());
  EXPECT_EQ(money.Time(), "7:00");
  EXPECT_NEAR(money.fill->fillAmount, 0.7, 1e-3);
  EXPECT_EQ(money.fill->color, BoosterRemainingTime_UI::third);

  // A fractional time left reads in whole seconds.
  Close();
  // About 419.7 s are left now, and the fraction is dropped, not rounded up, hence 6:59.
  app->wallClock().Advance(0.3);
  Open();
  EXPECT_EQ(money.Time(), "6:59");

  // Closed, the countdown stops; the stored time is what the next opening shows.
  Close();
  // Together with the earlier 180 and 0.3 s this makes 600.3 s, just past the booster's ten
  // minutes.
  app->wallClock().Advance(420);
  Open();
  EXPECT_TRUE(money.Offering());
  EXPECT_EQ(Badge(), "4");
}

TEST_F(BoostersScreenTest, ATakenBoosterSurvivesARestartAndOneTakenWhileTheScreenWentIsKept) {
  Open();
  display->TryGetEnginePowerBooster();
  engine::Destroy(*screen);
  // A frame runs before the video ends, so the outcome arrives when the screen that asked for it
  // has gone. The card and display pointers must not be used from here until Start().
  Frames(kFrame);
  Watch();
  EXPECT_TRUE(AvailableBoosters::EnginePowerBooster().IsActive()) << "the video was watched";

  Start();
  Open();
  EXPECT_TRUE(enginePower.CountingDown());
  // The new application begins its simulated clock at the same fixed instant as the first, so the
  // restart itself uses up none of the stored ten minutes.
  EXPECT_EQ(enginePower.Time(), "10:00");
  EXPECT_TRUE(money.Offering());
  EXPECT_EQ(Badge(), "3");
}

TEST(BoosterRemainingTime, ATimerWithNothingLeftOrNoLengthStopsTheRunningOneAndShowsNothingNew) {
  testing_support::TempDir dir;
  engine::Application app(testing_support::TestOptions(dir.path()));
  engine::GameObject& go = engine::CreateGameObject("Timer");
  auto& timer = go.AddComponent<BoosterRemainingTime_UI>();
  timer.timerText = &engine::WidgetKit::MakeLabel(go.transform(), "Time", "", 32);
  timer.StartTimer(90, 600);
  // 630 frames are 10.5 s: ten one-second steps take 90 down to 80, and the spare half second
  // keeps the check clear of a step's edge.
  testing_support::RunFrames(app, 60 * 10 + 30);
  EXPECT_EQ(timer.timerText->text(), "1:20");
  // The first pair meets the running countdown, which would read 1:18 after these two seconds if
  // it went on; the other two show that a refused start sets nothing going.
  for (auto [left, full] : {std::pair{0.0F, 600.0F}, {-5.0F, 600.0F}, {30.0F, 0.0F}}) {
    timer.StartTimer(left, full);
    testing_support::RunFrames(app, 120);
    EXPECT_EQ(timer.timerText->text(), "1:20") << left << " of " << full;
  }
}

}  // namespace
