#pragma once
/// The texts of one local notification.
#include <string>

#include "engine/assets/json_record.h"

namespace Notifications {

struct NotificationAppearanceData {
  std::string title;
  std::string subTitle;
  std::string body;

  ZARVO_JSON_FIELDS(NotificationAppearanceData, title, subTitle, body)
};

}  // namespace Notifications
