/*
 * Builds the consent dialog from code: a canvas, a dimming layer, then a panel whose column stacks
 * title, text and two buttons in the order they are made. The buttons lead to Accept and Decline,
 * which both end in the same Answer call.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/theme.h"
#include "engine/ui/widget_kit.h"
#include "platform/ads/consent_form_screen.h"

namespace platform::ads {

namespace wk = engine::WidgetKit;

void ConsentFormScreen::BuildScreen() {
  const engine::Theme& theme = engine::Theme::Get();
  engine::GameObject& root = gameObject();
  root.AddComponent<engine::RectTransform>();
  root.AddComponent<engine::Canvas>().sortOrder = 1900;

  engine::RectTransform& dim = wk::MakeElement(root.transform(), "Dim", {0, 0});
  dim.Stretch();
  dim.gameObject().AddComponent<engine::Image>().color = {0, 0, 0, 0.72F};

  // The height starts at 0 because the column sets it from the content; only the width of 980 is
  // chosen here. The children are 860 wide and centred, which leaves 60 on either side.
  engine::Image& panel = wk::MakePanel(root.transform(), "ConsentPanel", {980, 0});
  auto& column = panel.gameObject().AddComponent<engine::VerticalLayout>();
  column.fitContent = true;  // the panel grows with its text, so the last button never hangs out of it
  column.padding = engine::Padding::All(theme.Space(5));
  column.spacing = theme.Space(3);
  column.childAlignment = {0.5F, 0};

  engine::Text& title = wk::MakeLabel(panel.transform(), "Title", "YOUR ADS, YOUR CHOICE", theme.fontTitle, true,
                                      engine::HorizontalAlign::Center);
  // The box follows the theme's title size: a size of 50 would give a height of 70.
  title.rectTransform().sizeDelta = {860, theme.fontTitle * 1.4F};
  engine::Text& body = wk::MakeLabel(panel.transform(), "Body",
                                     "Ads pay for the free credits, boosters and test drives. May our ad partners use "
                                     "data about this device to show you ads that suit you? You can change your mind "
                                     "later in the settings.",
                                     theme.fontBody, false, engine::HorizontalAlign::Center);
  body.upperCase = false;
  body.wrap = true;
  body.color = theme.textDim.WithAlpha(0.9F);
  // This height is a fixed number, not measured from the wrapped text, so check it after changing
  // the wording or the body font.
  body.rectTransform().sizeDelta = {860, 170};

  engine::Button& yes =
      wk::MakeButton(panel.transform(), "ad-consent-yes", "ALLOW PERSONALISED ADS", "", true, {860, 104});
  yes.onClick.Add(*this, [this] { Accept(); });
  engine::Button& no = wk::MakeButton(panel.transform(), "ad-consent-no", "ONLY GENERAL ADS", "", false, {860, 104});
  no.onClick.Add(*this, [this] { Decline(); });
}

}  // namespace platform::ads
