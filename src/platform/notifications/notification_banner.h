#pragma once
/// The desktop banner of local notifications: a strip at the top of the screen that shows each notification that
/// falls due while the game runs, one after another, for `kSecondsShown` real seconds each. It also drives the
/// centre's due check every frame.
#include <deque>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "platform/notifications/notification_center.h"

namespace engine {
class Text;
class UIAnimator;
}  // namespace engine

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
  void BuildScreen();
  void Present();

  std::deque<Notification> _queue;
  float _shownFor = 0;
  engine::Ref<engine::GameObject> _strip;
  engine::Ref<engine::Text> _title;
  engine::Ref<engine::Text> _body;
  engine::Ref<engine::UIAnimator> _animator;
};

}  // namespace platform::notifications
