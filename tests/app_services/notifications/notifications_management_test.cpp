/*
 * Runs the notifications stage under a simulated clock and time zone and reads back what the
 * notification center has scheduled. The stage sets two daily reminders once per device, clears
 * those of an earlier scheme, and afterwards serves one-off notifications through its instance.
 * Delivery times are kept in UTC ticks while the rules speak of local time, so the tests add the
 * offset before comparing.
 */
#include "app_services/notifications/notifications_management.h"

#include <gtest/gtest.h>

#include "app_services/notifications/every_day_repeatable_notification.h"
#include "app_services/storage/available_storages.h"
#include "platform/notifications/notification_center.h"
#include "support/service_helpers.h"

namespace {

using Notifications::EveryDayRepeatableNotification;
using Notifications::NotificationsManagement;
using platform::notifications::NotificationCenter;

constexpr std::int64_t kSecond = engine::WallClock::kTicksPerSecond;
constexpr std::int64_t kDay = 86400 * kSecond;

/// A device two hours east of UTC whose local clock reads 23:50 on some day.
engine::ApplicationOptions LateEvening(const std::filesystem::path& dir) {
  auto o = testing_support::ConfiguredOptions(dir);
  o.simulatedLocalOffsetSeconds = 2 * 3600;
  // Shifts to local time, then lets integer division drop the time of day. At 23:00 UTC it is
  // already 01:00 local on the next day, so the result is the midnight of that next day.
  const std::int64_t localMidnight = (o.simulatedUtcTicks + 2 * 3600 * kSecond) / kDay * kDay;
  // Goes back from local time to UTC: 23:50 local is stored as 21:50 UTC.
  o.simulatedUtcTicks = localMidnight + (23 * 3600 + 50 * 60) * kSecond - 2 * 3600 * kSecond;
  return o;
}

// Pins the pace of the stage: half done right after Initialize, three quarters after 0.3 seconds,
// finished after 0.6. A change to its waits has to be matched here.
NotificationsManagement& RunStage(engine::Application& app) {
  auto& stage = engine::CreateGameObject("Notifications").AddComponent<NotificationsManagement>();
  stage.Initialize();
  EXPECT_FLOAT_EQ(stage.Progress(), 0.5F);
  testing_support::RunSeconds(app, 0.3);
  EXPECT_FLOAT_EQ(stage.Progress(), 0.75F);
  testing_support::RunSeconds(app, 0.3);
  EXPECT_TRUE(stage.IsInitialized());
  return stage;
}

TEST(NotificationsManagement, RemindersStartTomorrowAndAreSetOncePerDevice) {
  testing_support::TempDir dir;
  const auto options = LateEvening(dir.path());
  {
    engine::Application app(options);
    RunStage(app);
    const auto& scheduled = NotificationCenter::Get().scheduled();
    ASSERT_EQ(scheduled.size(), 2U);
    const std::int64_t offset = 2 * 3600 * kSecond;
    const std::int64_t localNow = options.simulatedUtcTicks + offset;
    // The next local midnight, only ten minutes away at 23:50. The first reminder at 12:30 is thus
    // due in 12 hours 40 minutes, not a full day later.
    const std::int64_t tomorrow = localNow / kDay * kDay + kDay;
    EXPECT_EQ(scheduled[0].title, "What will you choose today?");
    EXPECT_EQ(scheduled[0].deliveryUtcTicks + offset, tomorrow + (12 * 3600 + 30 * 60) * kSecond);
    EXPECT_EQ(scheduled[1].title, "ZARVO TIME!");
    EXPECT_EQ(scheduled[1].deliveryUtcTicks + offset, tomorrow + 20 * 3600 * kSecond);
    EXPECT_EQ(scheduled[1].repeatIntervalTicks, kDay);
    EXPECT_EQ(scheduled[1].channel, "RepeatableNotificationsChannel");
    EXPECT_EQ(NotificationCenter::Get().channels().front().id, "DefaultNotificationsChannel");
  }
  // The first application has closed by now, and this one opens the same directory, so the stage
  // has to recognise from stored state that the reminders are set.
  engine::Application app(options);
  RunStage(app);
  EXPECT_EQ(NotificationCenter::Get().scheduled().size(), 2U) << "a second start schedules nothing more";
}

TEST(NotificationsManagement, AnEarlierSchemeIsClearedOnce) {
  testing_support::TempDir dir;
  engine::Application app(LateEvening(dir.path()));
  auto& local = StorageServices::AvailableStorages::LocalStorageService();
  // Together with the notification below, this key recreates what an earlier scheme left on the
  // device.
  local.SetBool(EveryDayRepeatableNotification::RepeatableNotificationIsSetKey, true);
  NotificationCenter::Get().Schedule({"old", "", "", "RepeatableNotificationsChannel", 0, kDay});
  RunStage(app);
  EXPECT_FALSE(EveryDayRepeatableNotification::RepeatableNotificationIsSet());
  // Two and not three: the old entry is removed before the new pair is added.
  ASSERT_EQ(NotificationCenter::Get().scheduled().size(), 2U);
  EXPECT_NE(NotificationCenter::Get().scheduled()[0].title, "old");
}

TEST(NotificationsManagement, OneOffNotificationsUseTheDefaultChannelAtALocalMoment) {
  testing_support::TempDir dir;
  engine::Application app(LateEvening(dir.path()));
  RunStage(app);
  ASSERT_EQ(NotificationsManagement::Instance(), engine::FindObjectOfType<NotificationsManagement>());
  const std::int64_t local = app.wallClock().LocalNowTicks();
  // The moment is given in local ticks and lies one second in the past. It is still scheduled,
  // with the two-hour offset taken off, which gives UTC now minus one second.
  NotificationsManagement::Instance()->CreateNotification({"FREE MONEY AVAILABLE!", "sub", "body"}, local - kSecond);
  const auto& last = NotificationCenter::Get().scheduled().back();
  EXPECT_EQ(last.channel, "DefaultNotificationsChannel");
  EXPECT_EQ(last.deliveryUtcTicks, app.wallClock().UtcNowTicks() - kSecond) << "scheduled without any check";
}

}  // namespace
