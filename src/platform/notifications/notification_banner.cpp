#include "platform/notifications/notification_banner.h"

#include "engine/scene/application.h"

namespace platform::notifications {

void NotificationBanner::Awake() {
  NotificationCenter& center = NotificationCenter::Get();
  center.fellDue.Add(*this, [this](const Notification& n) { Show(n); });
  center.displayedCancelled.Add(*this, [this] {
    _queue.clear();
    _shownFor = 0;
  });
}

void NotificationBanner::Update() {
  NotificationCenter::Get().Deliver(engine::Application::Current().wallClock().UtcNowTicks());
  if (_queue.empty()) return;
  _shownFor += engine::Time::unscaledDeltaTime();
  if (_shownFor >= kSecondsShown) Next();
}

void NotificationBanner::Show(const Notification& n) { _queue.push_back(n); }

void NotificationBanner::Next() {
  _queue.pop_front();
  _shownFor = 0;
}

}  // namespace platform::notifications
