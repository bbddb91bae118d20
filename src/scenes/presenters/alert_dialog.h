#pragma once
/// The desktop's native alert: a modal dialog above every other screen. While one is up, a dimmed layer under it
/// takes every finger, so nothing behind it can be pressed. Alerts shown while one is open wait their turn.
#include <deque>

#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "platform/alerts/native_alert.h"

namespace Scenes {

class AlertDialog : public engine::Component {
 public:
  /// Drawn over every screen, the loading screen included.
  static constexpr int kSortOrder = 1000;

  /// Makes the persistent dialog and registers it as the alerts' presenter.
  static AlertDialog& Install();

  /// The alert on screen now, or none.
  const platform::NativeAlert* current() const { return _queue.empty() ? nullptr : &_queue.front(); }

  /// Runs the action of a button of the alert on screen and takes the alert away (what a tap on it does).
  void Press(std::size_t buttonIndex);

 protected:
  void OnDestroy() override;

 private:
  void Enqueue(const platform::NativeAlert& alert);
  void ShowFront();
  void Build();

  std::deque<platform::NativeAlert> _queue;
  engine::Ref<engine::GameObject> _layer;
  engine::Ref<engine::Text> _title;
  engine::Ref<engine::Text> _message;
  engine::Ref<engine::RectTransform> _buttons;
};

}  // namespace Scenes
