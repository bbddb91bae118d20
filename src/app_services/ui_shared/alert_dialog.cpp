/*
 * Shows platform alerts one at a time as a modal panel built in code. The registered presenter
 * hands each alert to a queue whose front element is the alert on screen, so the queue and the
 * dialog object change together: showing builds a dialog from the front, and pressing a button
 * removes both before the next is built.
 */
#include "app_services/ui_shared/alert_dialog.h"

#include "engine/scene/scene.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/theme.h"
#include "engine/ui/widget_kit.h"

namespace UIShared {

namespace wk = engine::WidgetKit;

void AlertDialog::RegisterPresenter() {
  AlertDialog& host = engine::Instance<AlertDialog>();
  engine::Ref<AlertDialog> ref = &host;
  // The Ref is tested at each call, so an alert that arrives when it no longer holds the host is
  // dropped.
  platform::NativeAlerts::SetPresenter([ref](const platform::NativeAlert& alert) {
    if (ref) ref->Present(alert);
  });
}

void AlertDialog::Awake() {
  engine::DontDestroyOnLoad(gameObject());
  gameObject().AddComponent<engine::RectTransform>();
  gameObject().AddComponent<engine::Canvas>().sortOrder = 3000;
}

void AlertDialog::OnDestroy() { platform::NativeAlerts::SetPresenter(nullptr); }

void AlertDialog::Present(const platform::NativeAlert& alert) {
  _queue.push_back(alert);
  // A size of 1 means nothing was on screen. With a second alert the size is 2, and it waits until
  // Press reaches it.
  if (_queue.size() == 1) ShowFront();
}

void AlertDialog::Press(std::size_t index) {
  if (_queue.empty()) return;
  // The alert leaves the queue before its action runs, because the action may call Present. With
  // nothing else waiting, that call then finds an empty queue and shows its alert at once.
  platform::NativeAlert alert = std::move(_queue.front());
  _queue.pop_front();
  if (_dialog) engine::Destroy(*_dialog);
  _dialog.Reset();
  // An index past the last button, or a button without an action, still closes the dialog.
  if (index < alert.buttons.size() && alert.buttons[index].action) alert.buttons[index].action();
  // The action may have shown an alert of its own, which is then up already.
  if (!_queue.empty() && !_dialog) ShowFront();
}

/// A dimmed screen under a panel of one column: title, message, then the buttons one under the other.
void AlertDialog::ShowFront() {
  const engine::Theme& theme = engine::Theme::Get();
  const platform::NativeAlert& alert = _queue.front();
  engine::RectTransform& dim = wk::MakeElement(transform(), "Alert", {0, 0});
  dim.Stretch();
  dim.gameObject().AddComponent<engine::Image>().color = {0, 0, 0, 0.7F};
  _dialog = &dim.gameObject();

  engine::Image& panel = wk::MakePanel(dim.transform(), "AlertPanel", {900, 0});
  auto& column = panel.gameObject().AddComponent<engine::VerticalLayout>();
  column.padding = engine::Padding::All(theme.Space(5));
  column.spacing = theme.Space(3);
  column.childAlignment = {0.5F, 0};
  column.fitContent = true;

  engine::Text& title =
      wk::MakeLabel(panel.transform(), "Title", alert.title, theme.fontTitle, true, engine::HorizontalAlign::Center);
  title.rectTransform().sizeDelta = {780, theme.fontTitle * 1.4F};
  engine::Text& message =
      wk::MakeLabel(panel.transform(), "Message", "", theme.fontBody, false, engine::HorizontalAlign::Center);
  message.SetPlainText(alert.message);
  message.upperCase = false;
  message.wrap = true;
  message.color = theme.textDim.WithAlpha(0.9F);
  message.rectTransform().sizeDelta = {780, 150};
  for (std::size_t i = 0; i < alert.buttons.size(); ++i) {
    engine::Button& button = wk::MakeButton(panel.transform(), "alert-button-" + std::to_string(i),
                                            alert.buttons[i].label, "", i == 0, {780, 104});
    // The handler keeps the index rather than the alert, which Press moves out of the queue.
    button.onClick.Add(*this, [this, i] { Press(i); });
  }
}

}  // namespace UIShared
