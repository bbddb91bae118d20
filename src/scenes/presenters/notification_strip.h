#pragma once
/// Draws the notification banner: a strip that drops in at the top of the screen with the title and the body of the
/// notification that fell due, and goes up again when the banner moves on.
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/panel_transition.h"
#include "engine/ui/text.h"
#include "platform/notifications/notification_banner.h"

namespace Scenes {

class NotificationStrip : public engine::Component {
 public:
  /// Over the screens, under the alert dialog.
  static constexpr int kSortOrder = 900;

  /// Makes the persistent banner and its strip.
  static NotificationStrip& Install();

 protected:
  void LateUpdate() override;

 private:
  void Build();

  engine::Ref<platform::notifications::NotificationBanner> _banner;
  engine::Ref<engine::PanelTransition> _strip;
  engine::Ref<engine::Text> _title;
  engine::Ref<engine::Text> _body;
  std::string _shownKey;  // which notification the strip shows; empty while it is up
};

}  // namespace Scenes
