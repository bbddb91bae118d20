/*
 * Keeps one hidden consent card on a persistent canvas and brings it up whenever a consent form is
 * showing. Install makes the canvas and Build fills it; from then on LateUpdate asks for the form
 * now showing and matches the card to it. A tap goes through Answer to the form held in _form,
 * which the polling and the buttons share. Build has to run first, because LateUpdate does nothing
 * until _layer is set.
 */
#include "scenes/presenters/ad_consent_dialog.h"

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/theme.h"
#include "engine/ui/widget_kit.h"
#include "platform/ads/consent_form_screen.h"

namespace Scenes {
namespace kit = engine::WidgetKit;

AdConsentDialog& AdConsentDialog::Install() {
  engine::Canvas& canvas = kit::MakeCanvas("AdConsentDialog", kSortOrder);
  engine::DontDestroyOnLoad(canvas.gameObject());
  auto& dialog = canvas.gameObject().AddComponent<AdConsentDialog>();
  dialog.Build();
  return dialog;
}

void AdConsentDialog::Build() {
  const engine::Theme& theme = engine::Theme::Get();
  engine::RectTransform& layer = kit::MakeElement(transform(), "ad-consent-layer", {0, 0});
  layer.Stretch();
  layer.gameObject().AddComponent<engine::Image>().color = engine::Color{0, 0, 0, 0.55F};
  layer.gameObject().AddComponent<engine::CanvasGroup>();

  engine::Image& panel = kit::MakePanel(layer.transform(), "ad-consent", {1040, 640});
  auto& column = panel.gameObject().AddComponent<engine::VerticalLayout>();
  column.padding = {56, 56, 48, 48};
  column.spacing = theme.Space(4);
  column.controlChildCrossSize = true;
  panel.gameObject().AddComponent<engine::PanelTransition>();

  engine::Icon& icon = kit::MakeIcon(panel.transform(), "ad-consent-icon", "shield-outline", 72);
  icon.color = theme.accent;
  icon.rectTransform().sizeDelta = {0, 80};
  kit::MakeLabel(panel.transform(), "ad-consent-title", "Your data, your choice", theme.fontTitle, true,
                 engine::HorizontalAlign::Center)
      .rectTransform()
      .sizeDelta = {0, theme.fontTitle * 1.3F};
  engine::Text& message = kit::MakeLabel(
      panel.transform(), "ad-consent-message",
      "Zarvo is free because of ads. May our ad partner use data from this device to show you ads that suit "
      "you? You will see ads either way; this only changes which ones.",
      theme.fontBody * 0.85F, false, engine::HorizontalAlign::Center);
  message.upperCase = false;
  message.letterSpacing = 0;
  message.wrap = true;
  message.color = theme.textDim;
  message.rectTransform().sizeDelta = {0, 150};

  engine::RectTransform& buttons = kit::MakeElement(panel.transform(), "ad-consent-buttons", {0, 112});
  auto& row = buttons.gameObject().AddComponent<engine::HorizontalLayout>();
  row.spacing = theme.Space(3);
  row.expandChildren = true;
  row.controlChildCrossSize = true;
  kit::MakeButton(buttons.transform(), "ad-consent-decline", "No, thanks", "", false, {440, 112})
      .onClick.Add(*this, [this] { Answer(false); });
  kit::MakeButton(buttons.transform(), "ad-consent-accept", "Accept", "check", true, {440, 112})
      .onClick.Add(*this, [this] { Answer(true); });

  _layer = &layer.gameObject();
  // Only the layer is switched off: this component sits on the canvas object above it, so
  // LateUpdate goes on polling while the card is hidden.
  layer.gameObject().SetActive(false);
}

void AdConsentDialog::LateUpdate() {
  engine::GameObject* layer = _layer.get();
  if (!layer) return;
  platform::ads::ConsentFormScreen* showing = platform::ads::ConsentFormScreen::Showing();
  // Both tests are needed. If the form dies while the card is up, _form and showing are both null
  // and agree, but the layer is still active, so the second test fails and the code goes on to
  // hide the card.
  if (showing == _form.get() && (showing != nullptr) == layer->activeSelf()) return;
  _form = showing;
  layer->SetActive(showing != nullptr);
  if (showing) {
    // The name must match the panel's in Build; without a match the card still appears, but with
    // no transition.
    if (auto* panel = layer->transform().Find("ad-consent")) {
      if (auto* transition = panel->gameObject().GetComponent<engine::PanelTransition>()) transition->Show();
    }
  }
}

void AdConsentDialog::Answer(bool personalised) {
  platform::ads::ConsentFormScreen* form = _form.get();
  if (!form) return;
  if (personalised) {
    form->Accept();
  } else {
    form->Decline();
  }
  // With the form forgotten, a second tap stops at the null check above. The form has to be closed
  // by the next LateUpdate: if Showing() still returned it, the card would open again.
  _form = nullptr;
  if (engine::GameObject* layer = _layer.get()) layer->SetActive(false);
}

}  // namespace Scenes
