/*
 * Covers money earned by watching ads, with a pause after a set number of payouts, and one-off
 * payments for opening social links. The ad tests install a fake SDK whose ads close on command,
 * so a payout runs from GiveFreeMoney through the close callback and a further frame into the
 * wallet. The social tests imitate leaving the game and returning with focus events, then wait out
 * a delayed payment. A new application on the same directory stands for a restart, with the
 * simulated clock moved on as far as the test asks.
 */
#include <gtest/gtest.h>

#include "app_services/ads/ad_service.h"
#include "app_services/notifications/notifications_management.h"
#include "app_services/profile/cloud_wallet.h"
#include "app_services/rewards/free_money_dispatcher.h"
#include "app_services/rewards/free_money_for_ad.h"
#include "app_services/rewards/give_reward_for_subscription.h"
#include "app_services/storage/available_storages.h"
#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "platform/ads/ad_sdk.h"
#include "platform/links/links.h"
#include "platform/notifications/notification_center.h"
#include "support/service_helpers.h"

namespace {

namespace pads = platform::ads;
using Rewards::FreeMoneyDispatcher;

/// Every format is loaded; the test closes shown ads itself.
class InstantAds : public pads::AdSdk {
 public:
  void SetUserGender(pads::AdGender) override {}
  void SetUserAge(int) override {}
  void SetUserId(const std::string&) override {}
  void Initialize(const std::string&, const std::vector<pads::AdFormat>&, const pads::Consent&) override {}
  // The format's number is the index, so the two slots serve formats numbered 0 and 1.
  void SetListener(pads::AdFormat f, std::shared_ptr<pads::AdListener> l) override { listeners[int(f)] = l; }
  bool IsLoaded(pads::AdFormat) const override { return loaded; }
  void Show(pads::AdFormat f) override { shown = int(f); }
  // Needs a Show first, as shown starts at -1, which is no valid index. The payouts in these tests
  // follow from the true passed here.
  void CloseShown() { listeners[shown]->OnAdClosed(true); }
  bool loaded = true;
  int shown = -1;
  std::shared_ptr<pads::AdListener> listeners[2];
};

int Credits() { return UserProfile::CloudUserRuntimeProfile::Wallet().GetAvailableCredits(); }

class RewardsTest : public ::testing::Test {
 protected:
  // The extra seconds count from the configured base time, not from the previous start: Start(300)
  // followed by Start(700) gives 300 and 700 seconds after the first one.
  void Start(std::int64_t extraSeconds = 0) {
    app.reset();
    auto options = testing_support::ConfiguredOptions(dir.path());
    options.simulatedUtcTicks += extraSeconds * engine::WallClock::kTicksPerSecond;
    app = std::make_unique<engine::Application>(options);
    sdk = std::make_shared<InstantAds>();
    // The fake goes in before AdService initializes, so that the service hands its listeners to
    // this SDK.
    pads::InstallSdk(sdk);
    AdvertisingServices::AdService::Initialize();
    auto dispatcher = std::make_shared<FreeMoneyDispatcher>();
    dispatcher->timeLimitInSeconds = 600;
    // Read when Start runs, so a test that wants another limit sets the field beforehand.
    dispatcher->freeMoneyDistributionLimit = limit;
    dispatcher->freeMoneyAmount = 1000;
    // Takes the place of the dispatcher under this path, which gives the tests known numbers: 1000
    // a payout and a pause of 600 s.
    engine::Assets::Put(FreeMoneyDispatcher::kResourcePath, dispatcher);
    auto& notifications =
        engine::CreateGameObject("Notifications").AddComponent<Notifications::NotificationsManagement>();
    notifications.Initialize();
  }
  // True only if the payout callback ran. A failure has to be reported during the GiveFreeMoney
  // call itself, as it decides whether there is an ad to close. The extra frame lets the game
  // handle the closing before paid is read.
  bool WatchAd() {
    bool paid = false, failed = false;
    FreeMoneyDispatcher::Instance().GiveFreeMoney([&] { paid = true; }, [&] { failed = true; });
    if (failed) return false;
    sdk->CloseShown();
    app->RunFrame(1.0 / 60);
    return paid;
  }

  testing_support::TempDir dir;
  std::unique_ptr<engine::Application> app;
  std::shared_ptr<InstantAds> sdk;
  int limit = 3;
};

TEST_F(RewardsTest, ThirdPayoutStartsThePauseWhichSurvivesARestartAndThenResets) {
  Start();
  auto& dispatcher = FreeMoneyDispatcher::Instance();
  EXPECT_TRUE(WatchAd());
  EXPECT_TRUE(WatchAd());
  // The limit is 3, so the first two payouts start no pause; the third brings the count to the
  // limit and begins the 600 s.
  EXPECT_EQ(dispatcher.GetRemainingTimeLimit(), 0) << "two payouts only count";
  EXPECT_TRUE(WatchAd());
  EXPECT_EQ(Credits(), 3000);
  EXPECT_EQ(dispatcher.DistributedFreeMoneyCount(), 3);
  EXPECT_NEAR(dispatcher.GetRemainingTimeLimit(), 600, 0.5);
  EXPECT_TRUE(dispatcher.FreeMoneyDistributionLimitIsReached());
  EXPECT_FALSE(WatchAd()) << "every attempt fails while the pause runs";
  const auto& scheduled = platform::notifications::NotificationCenter::Get().scheduled();
  ASSERT_FALSE(scheduled.empty());
  // The pause also schedules a message for its end, so a player who has left the game hears of it.
  EXPECT_EQ(scheduled.back().title, "FREE MONEY AVAILABLE!");
  // Compared to the tick, which works because the refused attempt above returns before running a
  // frame, so the clock has not moved since the third payout.
  EXPECT_EQ(scheduled.back().deliveryUtcTicks,
            app->wallClock().UtcNowTicks() + 600 * engine::WallClock::kTicksPerSecond);

  Start(300);  // a restart halfway through the pause
  // Asked for again because Start installed a new dispatcher; the reference taken at the top
  // belongs to the old one.
  EXPECT_NEAR(FreeMoneyDispatcher::Instance().GetRemainingTimeLimit(), 300, 1);
  EXPECT_FALSE(WatchAd());
  // 700 s after the base time is 100 s past the end of the pause.
  Start(700);
  EXPECT_EQ(FreeMoneyDispatcher::Instance().DistributedFreeMoneyCount(), 0) << "the first read after the pause resets";
  EXPECT_TRUE(WatchAd());
  // The 3000 from before the restarts plus one payout of 1000; the refused attempts added nothing.
  EXPECT_EQ(Credits(), 4000);
}

TEST_F(RewardsTest, NoAdMeansNoPayoutAndNoCount) {
  Start();
  // Switched off after the service has started, so availability has to be asked for at the moment
  // of the request. WatchAd then returns early and never closes an ad that was not shown.
  sdk->loaded = false;
  EXPECT_FALSE(WatchAd());
  EXPECT_EQ(Credits(), 0);
  EXPECT_EQ(FreeMoneyDispatcher::Instance().DistributedFreeMoneyCount(), 0);
}

TEST_F(RewardsTest, WithALimitOfOneTheButtonCountsThePauseDown) {
  limit = 1;
  Start();
  engine::GameObject& go = engine::CreateGameObject("FreeMoney");
  go.SetActive(false);
  auto& button = go.AddComponent<Rewards::FreeMoneyForAd>();
  button.statusText = &engine::CreateGameObject("Label", &go.transform()).AddComponent<engine::Text>();
  go.SetActive(true);
  EXPECT_EQ(button.statusText->text(), "GET FOR WATCHING ADS");
  // The button supplies its own callbacks, so WatchAd cannot be used and the closing and the extra
  // frame are done here.
  button.TryGetFreeMoney();
  sdk->CloseShown();
  app->RunFrame(1.0 / 60);
  EXPECT_EQ(Credits(), 1000);
  // The label changes once a second. The extra 0.1 s puts both checks, at about 1.1 and 2.1 s,
  // just after a change and not right on one.
  testing_support::RunSeconds(*app, 1.1);
  EXPECT_EQ(button.statusText->text(), "Wait 10:00") << "each text shows the time left when its second began";
  testing_support::RunSeconds(*app, 1.0);
  EXPECT_EQ(button.statusText->text(), "Wait 9:59");
}

TEST_F(RewardsTest, CountdownNeverReadsSixtySeconds) {
  limit = 1;
  Start();
  EXPECT_TRUE(WatchAd());
  // Splitting 599.6 s into 9 minutes and 59.6 seconds and then rounding the seconds would give
  // 9:60. The fraction has to be dropped instead, which gives 9:59.
  testing_support::RunSeconds(*app, 0.4);  // 599.6 s left
  engine::GameObject& go = engine::CreateGameObject("FreeMoney");
  go.SetActive(false);
  auto& button = go.AddComponent<Rewards::FreeMoneyForAd>();
  button.statusText = &engine::CreateGameObject("Label", &go.transform()).AddComponent<engine::Text>();
  go.SetActive(true);
  testing_support::RunSeconds(*app, 1.05);
  EXPECT_EQ(button.statusText->text(), "Wait 9:59") << "not 9:60";
}

class SocialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app = std::make_unique<engine::Application>(testing_support::ConfiguredOptions(dir.path()));
    input = &app->AddModule<engine::Input>();
    // Records each address in place of opening it, so a test can count how often a link was
    // followed.
    platform::links::InstallHandlers({[this](const std::string& url) {
                                        opened.push_back(url);
                                        return true;
                                      },
                                      nullptr, nullptr});
    engine::GameObject& panel = engine::CreateGameObject("Social");
    panel.SetActive(false);
    instagram = &panel.AddComponent<Rewards::GiveRewardForInstagram>();
    instagram->rewardDescription = "GET 10000";
    // Only the Instagram reward gets a label; the other three have to run without one.
    instagram->actionButtonText = &engine::CreateGameObject("Label", &panel.transform()).AddComponent<engine::Text>();
    twitter = &panel.AddComponent<Rewards::GiveRewardForTwitter>();
    telegram = &panel.AddComponent<Rewards::GiveRewardForTelegram>();
    discord = &panel.AddComponent<Rewards::GiveRewardForDiscord>();
    badge = &panel.AddComponent<Rewards::AvailableSubscribingNotificationTag_UI>();
    badge->notificationTagGO = &engine::CreateGameObject("Badge", &panel.transform());
    badge->availableSubscribingQuantityText =
        &engine::CreateGameObject("Count", &panel.transform()).AddComponent<engine::Text>();
    badge->giveRewardForInstagram = instagram;
    badge->giveRewardForTwitter = twitter;
    badge->giveRewardForTelegram = telegram;
    badge->giveRewardForDiscord = discord;
    panel.SetActive(true);
    // The local reference hides the field of the same name, hence the explicit this.
    this->panel = &panel;
  }
  // Sends the change through the input module and runs two frames, so that the components have
  // seen it before the test goes on.
  void Focus(bool focused) {
    input->HandleEvent(engine::FocusEvent{focused});
    testing_support::RunFrames(*app, 2);
  }

  testing_support::TempDir dir;
  std::unique_ptr<engine::Application> app;
  engine::Input* input = nullptr;
  std::vector<std::string> opened;
  engine::GameObject* panel = nullptr;
  Rewards::GiveRewardForInstagram* instagram = nullptr;
  Rewards::GiveRewardForTwitter* twitter = nullptr;
  Rewards::GiveRewardForTelegram* telegram = nullptr;
  Rewards::GiveRewardForDiscord* discord = nullptr;
  Rewards::AvailableSubscribingNotificationTag_UI* badge = nullptr;
};

TEST_F(SocialTest, RewardIsPaidOnceAfterComingBackEvenWhenTheButtonIsHiddenMeanwhile) {
  EXPECT_EQ(badge->availableSubscribingQuantityText->text(), "4");
  EXPECT_EQ(instagram->actionButtonText->text(), "GET 10000");
  Focus(false);
  Focus(true);
  EXPECT_EQ(Credits(), 0) << "coming back without pressing a button pays nothing";

  // Payment takes three steps in order: the press, the loss of focus and the return.
  instagram->ActionButton();
  ASSERT_EQ(opened.size(), 1U);
  Focus(false);
  Focus(true);
  // The key reads 1 while the wallet is still at 0: the reward is marked as taken on the return,
  // and the money follows about a second later.
  EXPECT_EQ(StorageServices::AvailableStorages::MainStorageService().GetInt("RewardForInstagramSubscription"), 1)
      << "the key is written at once";
  EXPECT_EQ(Credits(), 0);
  // The payment must still arrive, so its timer cannot depend on the panel staying active.
  panel->SetActive(false);  // the player closes the panel within the second
  testing_support::RunSeconds(*app, 1.1);
  EXPECT_EQ(Credits(), 10000);

  panel->SetActive(true);
  EXPECT_EQ(instagram->actionButtonText->text(), "OPEN");
  EXPECT_EQ(badge->availableSubscribingQuantityText->text(), "3");
  // A full second round, with the same wait, would show a repeated payment as 20000.
  instagram->ActionButton();
  Focus(false);
  Focus(true);
  testing_support::RunSeconds(*app, 1.1);
  EXPECT_EQ(Credits(), 10000) << "a taken reward pays nothing";
  EXPECT_EQ(opened.size(), 2U) << "the link still opens";
}

TEST_F(SocialTest, BadgeHidesOnceEveryRewardIsTaken) {
  auto& main = StorageServices::AvailableStorages::MainStorageService();
  for (const char* key : {"RewardForInstagramSubscription", "RewardForTwitterSubscription",
                          "RewardForTelegramSubscription", "RewardForDiscordSubscription"}) {
    main.SetInt(key, 1);
  }
  // The keys were written behind the badge's back; showing the panel again makes it count anew,
  // and with none left it hides.
  panel->SetActive(false);
  panel->SetActive(true);
  EXPECT_FALSE(badge->notificationTagGO->activeSelf());
}

}  // namespace

#include "app_services/rewards/reward_buttons.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget_kit.h"

namespace {

TEST(RewardButtons, BuiltControlsShowTheirStateFromTheStart) {
  testing_support::TempDir dir;
  engine::Application app(testing_support::ConfiguredOptions(dir.path()));
  engine::Canvas& canvas = engine::WidgetKit::MakeCanvas("Garage");
  Rewards::FreeMoneyForAd& offer = Rewards::BuildFreeMoneyButton(canvas.transform());
  // Nothing is switched off and on here, so the builders have to leave each label already filled
  // in.
  EXPECT_EQ(offer.statusText->text(), "GET FOR WATCHING ADS");
  auto& social = Rewards::BuildSocialButtons(canvas.transform());
  EXPECT_EQ(social.availableSubscribingQuantityText->text(), "4");
  EXPECT_EQ(social.giveRewardForDiscord->actionButtonText->text(), "JOIN: +5000");
}

}  // namespace
