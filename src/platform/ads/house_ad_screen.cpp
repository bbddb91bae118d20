/*
 * Builds the ad's picture from code: a canvas on the ad's own object, a full-size veil, a poster
 * panel with four labels, and one control in the corner. The format decides that control, a close
 * button that leads to Close or a seconds label that Update rewrites.
 */
#include "engine/core/text_format.h"
#include "engine/ui/canvas.h"
#include "engine/ui/theme.h"
#include "engine/ui/widget_kit.h"
#include "platform/ads/desktop_ad_sdk.h"
#include "platform/ads/house_ad.h"

namespace platform::ads {

namespace wk = engine::WidgetKit;

// Needs the format to be set already, since closable() reads it to pick the corner control.
void HouseAd::BuildScreen() {
  const engine::Theme& theme = engine::Theme::Get();
  engine::GameObject& root = gameObject();
  root.AddComponent<engine::RectTransform>();
  root.AddComponent<engine::Canvas>().sortOrder = 2000;

  // The veil takes every finger: the game beneath is held.
  engine::RectTransform& veil = wk::MakeElement(root.transform(), "Veil", {0, 0});
  veil.Stretch();
  auto& veilImage = veil.gameObject().AddComponent<engine::Image>();
  veilImage.gradient = {true, engine::Color::FromHex("#141018"), engine::Color::FromHex("#030304"), true};

  engine::Image& poster = wk::MakePanel(root.transform(), "Poster", {1180, 620});
  poster.blurBackground = false;
  poster.color = {1, 1, 1, 1};
  poster.gradient = {true, engine::Color::FromHex("#FF5A24"), engine::Color::FromHex("#7A1208"), false};
  engine::Text& kicker = wk::MakeLabel(poster.transform(), "Kicker", "NEW IN THE GARAGE", theme.fontBody, true);
  engine::RectTransform& kickerRt = kicker.rectTransform();
  // Anchors and pivot share one corner, so the position is the gap from that corner of the poster
  // to the same corner of the label.
  kickerRt.anchorMin = kickerRt.anchorMax = kickerRt.pivot = {0, 0};
  kickerRt.anchoredPosition = {64, 72};
  kickerRt.sizeDelta = {900, 48};
  kicker.color = theme.text.WithAlpha(0.8F);
  engine::Text& headline =
      wk::MakeLabel(poster.transform(), "Headline", "SIX CARS. ONE LINE.", theme.fontHero * 1.2F, true);
  engine::RectTransform& headlineRt = headline.rectTransform();
  headlineRt.anchorMin = headlineRt.anchorMax = headlineRt.pivot = {0, 0};
  // The rows are spaced by hand: the kicker covers 72 to 120, the headline 140 to 260 and the body
  // 300 to 410. A taller row means moving the ones after it.
  headlineRt.anchoredPosition = {64, 140};
  headlineRt.sizeDelta = {1050, 120};
  engine::Text& body = wk::MakeLabel(poster.transform(), "Body",
                                     "Tune it, paint it, and hold the drift all the way "
                                     "through the harbour loop.",
                                     theme.fontBody);
  body.upperCase = false;
  body.wrap = true;
  engine::RectTransform& bodyRt = body.rectTransform();
  bodyRt.anchorMin = bodyRt.anchorMax = bodyRt.pivot = {0, 0};
  bodyRt.anchoredPosition = {64, 300};
  bodyRt.sizeDelta = {900, 110};
  engine::Text& brand = wk::MakeLabel(poster.transform(), "Brand", "ZARVO", theme.fontTitle, true);
  engine::RectTransform& brandRt = brand.rectTransform();
  brandRt.anchorMin = brandRt.anchorMax = brandRt.pivot = {0, 1};
  // Measured from the opposite edge, hence the negative offset. In the 620 high poster the brand
  // covers 492 to 564, which leaves 82 after the body.
  brandRt.anchoredPosition = {64, -56};
  brandRt.sizeDelta = {400, 72};
  brand.letterSpacing = 14;

  if (closable()) {
    engine::Button& close = wk::MakeIconButton(root.transform(), "ad-close", "close", 112);
    engine::RectTransform& closeRt = *close.gameObject().GetComponent<engine::RectTransform>();
    closeRt.anchorMin = closeRt.anchorMax = closeRt.pivot = {1, 0};
    closeRt.anchoredPosition = {-48, 48};
    // Goes through Close and not Finish, so a second press finds the ad closed and does nothing.
    close.onClick.Add(*this, [this] { Close(); });
  } else {
    engine::Text& seconds = wk::MakeLabel(root.transform(), "ad-seconds",
                                          engine::Format("AD {0}", static_cast<int>(DesktopAdSdk::kVideoSeconds)),
                                          theme.fontBody, true, engine::HorizontalAlign::Right);
    engine::RectTransform& secondsRt = seconds.rectTransform();
    secondsRt.anchorMin = secondsRt.anchorMax = secondsRt.pivot = {1, 0};
    secondsRt.anchoredPosition = {-56, 56};
    secondsRt.sizeDelta = {240, 56};
    // Kept for Update, which replaces the starting number as the seconds run down.
    _secondsText = &seconds;
  }
}

}  // namespace platform::ads
