/*
 * Schedules the fixed daily reminders with the platform's notification center and remembers in the
 * local store that it has done so. One flag marks notifications of an earlier scheme, which are
 * cancelled first; the other marks the present reminders and ends the call early. The cancelling
 * must come before the scheduling, since it removes everything the center holds.
 */
#include "app_services/notifications/every_day_repeatable_notification.h"

#include "app_services/notifications/notifications_management.h"
#include "app_services/storage/available_storages.h"
#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "platform/notifications/notification_center.h"

namespace Notifications {

namespace {

constexpr std::int64_t kTicksPerSecond = engine::WallClock::kTicksPerSecond;
constexpr std::int64_t kTicksPerDay = 86400 * kTicksPerSecond;

// Hour and minute are in the player's local time.
struct Reminder {
  const char* title;
  const char* text;
  int hour;
  int minute;
};

constexpr Reminder kReminders[] = {
    {"What will you choose today?", "Drift or Race? A couple of donuts or 300 km/h on a desert route?", 12, 30},
    {"ZARVO TIME!", "It's time to burn tires and reach max speed on your favorite car", 20, 0},
};

StorageServices::ILocalStorageService& Local() { return StorageServices::AvailableStorages::LocalStorageService(); }

}  // namespace

bool EveryDayRepeatableNotification::RepeatableNotificationIsSet() {
  return Local().GetBool(RepeatableNotificationIsSetKey);
}

bool EveryDayRepeatableNotification::CalendarRepeatableNotificationIsSet() {
  return Local().GetBool(CalendarRepeatableNotificationIsSetKey);
}

void EveryDayRepeatableNotification::SetRepeatableNotification() {
  auto& center = platform::notifications::NotificationCenter::Get();
  if (RepeatableNotificationIsSet()) {
    try {
      center.CancelAllDisplayed();
      // A failure here is only logged and the flag is cleared regardless, so the clean-up is
      // attempted once.
      center.CancelAllScheduled();
    } catch (const std::exception& e) {
      engine::Log::Info("{}", e.what());
    }
    Local().SetBool(RepeatableNotificationIsSetKey, false);
  }
  if (CalendarRepeatableNotificationIsSet()) return;

  const engine::WallClock& clock = engine::Application::Current().wallClock();
  const std::int64_t offset = clock.LocalOffsetSeconds() * kTicksPerSecond;
  const std::int64_t localNow = clock.LocalNowTicks();
  // Dropping the remainder rounds local time down to midnight, and one day is added. At 15:00 on
  // the 10th this gives 00:00 on the 11th, so the first reminder falls at 12:30 on the 11th even
  // if 12:30 today were still to come.
  const std::int64_t tomorrow = localNow - localNow % kTicksPerDay + kTicksPerDay;
  for (const Reminder& r : kReminders) {
    const std::int64_t firstLocal = tomorrow + (r.hour * 3600LL + r.minute * 60LL) * kTicksPerSecond;
    // The center takes UTC, so the local offset is subtracted: 12:30 at two hours ahead becomes
    // 10:30. The last value is the repeat interval.
    center.Schedule({r.title, "", r.text, NotificationsManagement::RepeatableNotificationsChannelID,
                     firstLocal - offset, kTicksPerDay});
  }
  // Set after the loop, so an exception while scheduling leaves it unset and a later call tries
  // again.
  Local().SetBool(CalendarRepeatableNotificationIsSetKey, true);
}

}  // namespace Notifications
