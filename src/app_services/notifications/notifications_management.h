#pragma once
/// Local notifications of the game: the start-up stage that prepares the two channels ("PLATFORM SERVICES") and
/// sets the daily reminders once, and the persistent service that schedules one-off notifications.
#include <cstdint>
#include <string>

#include "app_services/launching/initialization_stage.h"
#include "app_services/notifications/notification_appearance_data.h"

namespace platform::notifications {
class NotificationCenter;
}

namespace Notifications {

class NotificationsManagement : public Initialization::InitializationStage {
 public:
  static constexpr const char* DefaultChannelID = "DefaultNotificationsChannel";
  static constexpr const char* RepeatableNotificationsChannelID = "RepeatableNotificationsChannel";

  /// The instance registered when it was created, else the first one in the loaded scenes; none is made.
  static NotificationsManagement* Instance();

  // The start-up stage.
  std::string StageStatusName() const override { return "PLATFORM SERVICES"; }
  void Initialize() override;

  /// The platform's notification manager that the stage initialises.
  platform::notifications::NotificationCenter& Manager() const;

  /// Schedules a one-off notification on the default channel; `deliveryTime` is a local moment in ticks.
  void CreateNotification(const std::string& title, const std::string& subTitle, const std::string& body,
                          std::int64_t deliveryTime);
  void CreateNotification(const NotificationAppearanceData& appearanceData, std::int64_t deliveryTime);

 protected:
  void Awake() override;

 private:
  engine::Routine InitializeRoutine();

  [[maybe_unused]] bool _internalSyncIsDone = false;  // kept with the stage's state; nothing reads it
};

}  // namespace Notifications
