#pragma once
/// The two daily reminders to come back and play, scheduled once per device: first the day after they are set, at
/// 12:30 and at 20:00 local time, then every day by themselves.
namespace Notifications {

class EveryDayRepeatableNotification {
 public:
  static constexpr const char* RepeatableNotificationIsSetKey = "RepeatableNotificationIsSetKey";
  static constexpr const char* CalendarRepeatableNotificationIsSetKey = "CalendarRepeatableNotificationIsSet";

  /// Reminders of an earlier scheme are scheduled.
  static bool RepeatableNotificationIsSet();
  /// The two daily reminders are scheduled.
  static bool CalendarRepeatableNotificationIsSet();

  /// Clears an earlier scheme's notifications once, then schedules the two reminders unless they already are.
  static void SetRepeatableNotification();
};

}  // namespace Notifications
