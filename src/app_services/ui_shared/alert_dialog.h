#pragma once
/// The desktop's native alerts: a modal dialog above everything with the alert's title, message and buttons
/// ("alert-button-0", ...). A button runs its action and closes the dialog; alerts that arrive while one is up wait
/// their turn.
#include <deque>

#include "engine/scene/component.h"
#include "platform/alerts/native_alert.h"

namespace UIShared {

class AlertDialog : public engine::Component {
 public:
  /// Makes the persistent dialog host and hands it every alert from now on.
  static void RegisterPresenter();

  void Present(const platform::NativeAlert& alert);
  /// The alert on screen, if any.
  const platform::NativeAlert* current() const { return _queue.empty() ? nullptr : &_queue.front(); }
  /// The button at `index` of the alert on screen.
  void Press(std::size_t index);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowFront();

  std::deque<platform::NativeAlert> _queue;
  engine::Ref<engine::GameObject> _dialog;
};

}  // namespace UIShared
