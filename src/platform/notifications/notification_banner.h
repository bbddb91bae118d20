#pragma once
/// The desktop banner of local notifications: a strip at the top of the screen that shows each notification that
/// falls due while the game runs, one after another, for `kSecondsShown` real seconds each. It also drives the
/// centre's due check every frame.
#include <deque>

#include "engine/scene/component.h"
#include "platform/notifications/notification_center.h"

namespace platform::notifications {

class NotificationBanner : public engine::Component {
 public:
  static constexpr float kSecondsShown = 4;

  /// The notification on the banner now, or none.
  const Notification* current() const { return _queue.empty() ? nullptr : &_queue.front(); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Show(const Notification& n);
  void Next();

  std::deque<Notification> _queue;
  float _shownFor = 0;
};

}  // namespace platform::notifications
