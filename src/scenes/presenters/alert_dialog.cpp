/*
 * Shows alerts one at a time from a queue whose front is the one on screen. Install builds the
 * hidden dialog and registers a presenter that passes incoming alerts to Enqueue, which draws one
 * at once only if none was waiting. ShowFront fills in the texts and makes new buttons; a tap
 * calls Press, which removes the front, draws the next alert or hides the layer, and only then
 * runs the chosen action.
 */
#include "scenes/presenters/alert_dialog.h"

#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/panel_transition.h"
#include "engine/ui/theme.h"
#include "engine/ui/widget_kit.h"

namespace Scenes {
namespace kit = engine::WidgetKit;

AlertDialog& AlertDialog::Install() {
  engine::Canvas& canvas = kit::MakeCanvas("AlertDialog", kSortOrder);
  engine::DontDestroyOnLoad(canvas.gameObject());
  AlertDialog& dialog = canvas.gameObject().AddComponent<AlertDialog>();
  dialog.Build();
  engine::Ref<AlertDialog> ref(&dialog);
  // The presenter holds a Ref and checks it on each call, so an alert raised after the dialog has
  // gone is dropped.
  platform::NativeAlerts::SetPresenter([ref](const platform::NativeAlert& alert) {
    if (AlertDialog* d = ref.get()) d->Enqueue(alert);
  });
  return dialog;
}

void AlertDialog::OnDestroy() { platform::NativeAlerts::SetPresenter(nullptr); }

void AlertDialog::Build() {
  const engine::Theme& theme = engine::Theme::Get();
  engine::RectTransform& layer = kit::MakeElement(transform(), "alert-layer", {0, 0});
  layer.Stretch();
  // The dim layer is the modal part: it takes the fingers that miss the dialog.
  auto& dim = layer.gameObject().AddComponent<engine::Image>();
  dim.color = engine::Color{0, 0, 0, 0.62F};
  layer.gameObject().AddComponent<engine::CanvasGroup>();

  engine::Image& panel = kit::MakePanel(layer.transform(), "alert", {1040, 600});
  panel.color = theme.panel.WithAlpha(0.94F);
  auto& column = panel.gameObject().AddComponent<engine::VerticalLayout>();
  column.padding = {56, 56, 48, 48};
  column.spacing = theme.Space(4);
  column.controlChildCrossSize = true;
  auto& transition = panel.gameObject().AddComponent<engine::PanelTransition>();
  transition.slideFrom = {0, 24};

  engine::Text& title = kit::MakeLabel(panel.transform(), "alert-title", "", theme.fontTitle, true);
  title.rectTransform().sizeDelta = {0, theme.fontTitle * 1.3F};
  title.color = theme.accent;
  engine::Text& message = kit::MakeLabel(panel.transform(), "alert-message", "", theme.fontBody * 0.85F);
  message.upperCase = false;
  message.letterSpacing = 0;
  message.wrap = true;
  message.autoShrink = true;
  message.verticalAlignment = engine::VerticalAlign::Top;
  message.rectTransform().sizeDelta = {0, 230};

  engine::RectTransform& buttons = kit::MakeElement(panel.transform(), "alert-buttons", {0, 120});
  auto& row = buttons.gameObject().AddComponent<engine::HorizontalLayout>();
  row.spacing = theme.Space(3);
  row.childAlignment = {1, 0.5F};
  row.padding.top = theme.Space(2);

  _layer = &layer.gameObject();
  _title = &title;
  _message = &message;
  _buttons = &buttons;
  layer.gameObject().SetActive(false);
}

void AlertDialog::Enqueue(const platform::NativeAlert& alert) {
  _queue.push_back(alert);
  // A size of 1 means the queue was empty before, so nothing is on screen; at 2 or more, the new
  // alert waits until Press has removed those ahead of it.
  if (_queue.size() == 1) ShowFront();
}

void AlertDialog::ShowFront() {
  engine::GameObject* layer = _layer.get();
  if (!layer) return;
  if (_queue.empty()) {
    layer->SetActive(false);
    return;
  }
  const platform::NativeAlert& alert = _queue.front();
  _title->SetPlainText(alert.title);
  _message->SetPlainText(alert.message);
  // This is a copy of the child list, since destroying children could change the transform's own
  // list during the loop. After a tap, the button being pressed is among them.
  const std::vector<engine::Transform*> old = _buttons->transform().children();
  for (engine::Transform* child : old) {
    child->gameObject().SetActive(false);
    engine::Destroy(child->gameObject());
  }
  const std::size_t count = alert.buttons.size();
  for (std::size_t i = 0; i < count; ++i) {
    // The last button is the way forward, so it wears the accent, as on a phone's dialog.
    const bool last = i + 1 == count;
    // Two buttons come out 300 and 360 wide with the accent on the second; a lone button is 360
    // wide and has the accent.
    engine::Button& button = kit::MakeButton(_buttons->transform(), "alert-button-" + std::to_string(i),
                                             alert.buttons[i].label, "", last, {last ? 360.0F : 300.0F, 104});
    button.onClick.Add(*this, [this, i] { Press(i); });
  }
  layer->SetActive(true);
  if (auto* panel = layer->transform().Find("alert")) {
    if (auto* transition = panel->gameObject().GetComponent<engine::PanelTransition>()) transition->Show();
  }
}

void AlertDialog::Press(std::size_t buttonIndex) {
  if (_queue.empty()) return;
  // The alert leaves before its action runs, so an action that shows another alert queues it behind nothing.
  platform::NativeAlert alert = std::move(_queue.front());
  // With A and B queued, a tap on A shows B first and then runs A's action; an alert C raised by
  // that action waits behind B.
  _queue.pop_front();
  ShowFront();
  // An index past the last button still takes the alert away but runs nothing, and so does a
  // button without an action.
  if (buttonIndex < alert.buttons.size() && alert.buttons[buttonIndex].action) alert.buttons[buttonIndex].action();
}

}  // namespace Scenes
