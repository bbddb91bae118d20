/*
 * Builds the promo-code panel from widget-kit parts and connects it to a PromoCodeUI component on
 * the same object. The panel stays inactive while its buttons and references are set up, and is
 * switched on as the last step, when the component fills in the player's id.
 */
#include "app_services/promo_codes/promo_code_ui.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/theme.h"
#include "engine/ui/widget_kit.h"

namespace PromoCodes {

namespace wk = engine::WidgetKit;

/// A panel of one column: title, the code field ("promo-code"), the apply button ("promo-apply"), the result and the
/// player's id ("promo-user-id"), which copies itself when tapped.
PromoCodeUI& BuildPromoCodePanel(engine::Transform& parent) {
  const engine::Theme& theme = engine::Theme::Get();
  engine::Image& panel = wk::MakePanel(parent, "PromoCodePanel", {760, 0});
  panel.gameObject().SetActive(false);  // wired before it first shows the id
  auto& column = panel.gameObject().AddComponent<engine::VerticalLayout>();
  column.padding = engine::Padding::All(theme.Space(4));
  column.spacing = theme.Space(2);
  column.childAlignment = {0.5F, 0};
  // The panel was created with a height of 0; the column sizes it to its content.
  column.fitContent = true;

  engine::Text& title = wk::MakeLabel(panel.transform(), "Title", "PROMO CODE", theme.fontTitle, true);
  title.rectTransform().sizeDelta = {680, theme.fontTitle * 1.4F};
  engine::InputField& field = wk::MakeInputField(panel.transform(), "promo-code", "ENTER YOUR CODE", 32, {680, 104});
  auto& ui = panel.gameObject().AddComponent<PromoCodeUI>();
  engine::Button& apply = wk::MakeButton(panel.transform(), "promo-apply", "APPLY", "ticket-percent", true, {680, 104});
  // The component is passed along with the callback as its owner; the lambda holds it by
  // reference, so it must not run after the component is gone.
  apply.onClick.Add(ui, [&ui] { ui.ApplyPromoCode(); });
  engine::Text& result = wk::MakeLabel(panel.transform(), "Result", "", theme.fontBody, true);
  result.rectTransform().sizeDelta = {680, theme.fontBody * 1.5F};
  engine::Button& id = wk::MakeButton(panel.transform(), "promo-user-id", "", "content-copy", false, {680, 96});
  id.onClick.Add(ui, [&ui] { ui.CopyUserID(); });
  engine::Text* idLabel = id.GetComponentInChildren<engine::Text>(true);
  if (idLabel) {
    // The id is Base64, where case matters: shown in upper case it would differ from the id that a
    // tap copies.
    idLabel->upperCase = false;
    idLabel->font = engine::FontStyle::Regular;
    idLabel->fontSize = theme.fontSmall;
  }

  ui.promoCodeInputField = &field;
  ui.resultText = &result;
  ui.userIDText = idLabel;
  // Keep this after the three assignments above: enabling the component writes the id through
  // userIDText, and without that reference the label would stay empty.
  panel.gameObject().SetActive(true);
  return ui;
}

}  // namespace PromoCodes
