#pragma once
/// Native alert dialogs: a title, a message and buttons that each run an action. On the desktop the alert goes to
/// the presenter that the interface registers, which shows it as a modal dialog above everything; an alert shown
/// before a presenter exists is logged and waits for one.
#include <functional>
#include <string>
#include <vector>

namespace platform {

struct AlertButton {
  std::string label;
  std::function<void()> action;
};

struct NativeAlert {
  std::string title;
  std::string message;
  std::vector<AlertButton> buttons;
};

class NativeAlerts {
 public:
  /// Shows the alert in the default style.
  static void Show(NativeAlert alert);

  /// Whoever draws alerts. Pass nullptr when it goes; alerts waiting for a presenter are handed over at once.
  using Presenter = std::function<void(const NativeAlert&)>;
  static void SetPresenter(Presenter presenter);
  /// Alerts shown while no presenter was registered, oldest first.
  static std::size_t WaitingCount();
};

}  // namespace platform
