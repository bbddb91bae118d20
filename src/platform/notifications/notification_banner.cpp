/*
 * Queues the notifications the centre raises and shows the front one on the strip. Each frame
 * Update first lets the centre deliver, which can bring new entries in through Show, and then
 * counts unscaled time for the front entry. The front of the queue is what is on screen, so
 * Present has to follow each change of it.
 */
#include "platform/notifications/notification_banner.h"

#include "engine/scene/application.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_animator.h"

namespace platform::notifications {

void NotificationBanner::Awake() {
  BuildScreen();
  NotificationCenter& center = NotificationCenter::Get();
  center.fellDue.Add(*this, [this](const Notification& n) { Show(n); });
  center.displayedCancelled.Add(*this, [this] {
    _queue.clear();
    _shownFor = 0;
    Present();
  });
}

void NotificationBanner::Update() {
  NotificationCenter::Get().Deliver(engine::Application::Current().wallClock().UtcNowTicks());
  if (_queue.empty()) return;
  _shownFor += engine::Time::unscaledDeltaTime();
  if (_shownFor >= kSecondsShown) Next();
}

void NotificationBanner::Show(const Notification& n) {
  _queue.push_back(n);
  // Later entries wait here until Next brings them to the front.
  if (_queue.size() == 1) Present();
}

void NotificationBanner::Next() {
  _queue.pop_front();
  _shownFor = 0;
  Present();
}

void NotificationBanner::Present() {
  if (!_strip) return;
  _strip->SetActive(!_queue.empty());
  if (_queue.empty()) return;
  const Notification& n = _queue.front();
  _title->SetPlainText(n.title);
  _body->SetPlainText(n.subtitle.empty() ? n.body : n.subtitle + " - " + n.body);
  _animator->Play("In");
}

}  // namespace platform::notifications
