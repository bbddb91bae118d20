/*
 * Serves as the start-up stage that prepares notifications and as the entry point for sending
 * single ones. The stage registers the channels and then has the daily reminders set if they are
 * not yet; CreateNotification uses the default channel registered there, so the stage should have
 * run first.
 */
#include "app_services/notifications/notifications_management.h"

#include "app_services/notifications/every_day_repeatable_notification.h"
#include "engine/core/globals.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "platform/notifications/notification_center.h"

namespace Notifications {

namespace {
struct Registered {
  engine::Ref<NotificationsManagement> _notificationsManagement;
};
}  // namespace

NotificationsManagement* NotificationsManagement::Instance() {
  Registered& slot = engine::Globals::Get<Registered>();
  // The reference is empty before the first Awake and again after the object is destroyed; the
  // scene is then searched, and the result is null if nothing is found.
  if (!slot._notificationsManagement)
    slot._notificationsManagement = engine::FindObjectOfType<NotificationsManagement>(true);
  return slot._notificationsManagement.get();
}

void NotificationsManagement::Awake() {
  // The instance that wakes last takes the slot.
  engine::Globals::Get<Registered>()._notificationsManagement = this;
  engine::DontDestroyOnLoad(gameObject());
}

platform::notifications::NotificationCenter& NotificationsManagement::Manager() const {
  return platform::notifications::NotificationCenter::Get();
}

void NotificationsManagement::Initialize() {
  if (_isInitialized) return;
  StartRoutine(InitializeRoutine());
}

engine::Routine NotificationsManagement::InitializeRoutine() {
  _progress = 0.25F;
  // Must come before the reminders are set, because they name the repeatable channel.
  Manager().Initialize(
      {{DefaultChannelID, "Default Game Channel", "Generic notifications"},
       {RepeatableNotificationsChannelID, "Repeatable notifications Game Channel", "Generic notifications"}});
  _progress = 0.5F;
  // The two pauses yield to the stage runner, so it can show the steps at 0.5 and 0.75; together
  // they add half a second.
  co_await engine::WaitForSeconds(0.25);
  _progress = 0.75F;
  // Once the daily reminders are set, the clearing of an earlier scheme inside this call is not
  // reached from here either.
  if (!EveryDayRepeatableNotification::CalendarRepeatableNotificationIsSet()) {
    EveryDayRepeatableNotification::SetRepeatableNotification();
  }
  co_await engine::WaitForSeconds(0.25);
  _progress = 1;
  _isInitialized = true;
}

void NotificationsManagement::CreateNotification(const std::string& title, const std::string& subTitle,
                                                 const std::string& body, std::int64_t deliveryTime) {
  // deliveryTime is in local ticks and is turned into UTC: 18:00 at three hours ahead is scheduled
  // for 15:00. The closing 0 stands where the daily reminders pass a day, so this one does not
  // repeat.
  const std::int64_t offset =
      engine::Application::Current().wallClock().LocalOffsetSeconds() * engine::WallClock::kTicksPerSecond;
  Manager().Schedule({title, subTitle, body, DefaultChannelID, deliveryTime - offset, 0});
}

void NotificationsManagement::CreateNotification(const NotificationAppearanceData& appearanceData,
                                                 std::int64_t deliveryTime) {
  CreateNotification(appearanceData.title, appearanceData.subTitle, appearanceData.body, deliveryTime);
}

}  // namespace Notifications
