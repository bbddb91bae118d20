/*
 * Runs the notification center on a simulated clock to see when entries fall due and where they
 * go. One test follows entries from the schedule to the banner and the displayed list while frames
 * run; the other closes the application and moves the clock before opening it again on the same
 * folder.
 */
#include <gtest/gtest.h>

#include "engine/scene/single_instance.h"
#include "platform/notifications/notification_banner.h"
#include "support/test_app.h"

namespace {

using platform::notifications::Notification;
using platform::notifications::NotificationBanner;
using platform::notifications::NotificationCenter;

// Delivery times and repeat intervals are in wall clock ticks, so every offset is a multiple of
// this.
constexpr std::int64_t kSecond = engine::WallClock::kTicksPerSecond;
constexpr std::int64_t kDay = 86400 * kSecond;

// Needs a living application, as the clock belongs to it.
std::int64_t Now() { return engine::Application::Current().wallClock().UtcNowTicks(); }

TEST(NotificationCenter, BannerShowsWhatFallsDueWhileTheGameRuns) {
  testing_support::TempDir dir;
  engine::Application app(testing_support::TestOptions(dir.path()));
  NotificationCenter& center = NotificationCenter::Get();
  center.Initialize({{"DefaultNotificationsChannel", "Default", "Generic"}});
  center.Schedule({"FREE MONEY", "sub", "body", "DefaultNotificationsChannel", Now() + 10 * kSecond, 0});
  center.Schedule({"past", "", "", "DefaultNotificationsChannel", Now() - kSecond, 0});
  auto* banner = engine::FindInstance<NotificationBanner>();
  ASSERT_NE(banner, nullptr);
  app.RunFrame(1.0 / 60);
  ASSERT_NE(banner->current(), nullptr) << "a moment in the past falls due at the next check";
  EXPECT_EQ(banner->current()->title, "past");
  // With the first frame this makes about 9.92 s, just short of the 10 s delivery; the 0.2 s below
  // takes it past.
  testing_support::RunSeconds(app, 9.9);
  EXPECT_EQ(banner->current(), nullptr) << "each banner goes after a few seconds";
  testing_support::RunSeconds(app, 0.2);
  ASSERT_NE(banner->current(), nullptr);
  EXPECT_EQ(banner->current()->title, "FREE MONEY");
  EXPECT_TRUE(center.scheduled().empty());
  // The displayed list keeps both entries, though the first banner has already gone.
  EXPECT_EQ(center.displayed().size(), 2U);
}

TEST(NotificationCenter, ScheduleSurvivesARestartAndRepeatsMoveOn) {
  testing_support::TempDir dir;
  // The options are kept so that the second start uses the same folder and a clock moved on from
  // the same moment.
  auto options = testing_support::TestOptions(dir.path());
  std::int64_t firstDelivery = 0;
  {
    engine::Application app(options);
    firstDelivery = Now() + kDay / 2;
    NotificationCenter::Get().Schedule({"daily", "", "text", "RepeatableNotificationsChannel", firstDelivery, kDay});
    NotificationCenter::Get().Schedule({"once", "", "", "DefaultNotificationsChannel", Now() + kDay / 4, 0});
  }
  options.simulatedUtcTicks += 3 * kDay;  // closed for three days
  engine::Application app(options);
  NotificationCenter& center = NotificationCenter::Get();
  ASSERT_EQ(center.scheduled().size(), 1U);
  EXPECT_EQ(center.scheduled()[0].title, "daily");
  // The deliveries at 0.5, 1.5 and 2.5 days have passed by day 3, so the next is at 3.5 days,
  // three intervals after the first.
  EXPECT_EQ(center.scheduled()[0].deliveryUtcTicks, firstDelivery + 3 * kDay) << "the next delivery after now";
  // One entry is for the single notification and one for the daily one, although three of its
  // deliveries were missed.
  EXPECT_EQ(center.displayed().size(), 2U) << "what fell due while closed went to the tray";
  center.CancelAllDisplayed();
  center.CancelAllScheduled();
  EXPECT_TRUE(center.displayed().empty());
  EXPECT_TRUE(center.scheduled().empty());
}

}  // namespace
