/*
 * Mirrors the notification banner's current entry in a strip at the top of the screen. Install
 * puts the banner and this component on one persistent canvas object; the banner decides what is
 * current, and LateUpdate only watches it, changing the strip when the entry's key differs from
 * the one in _shownKey.
 */
#include "scenes/presenters/notification_strip.h"

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/theme.h"
#include "engine/ui/widget_kit.h"

namespace Scenes {
namespace kit = engine::WidgetKit;

NotificationStrip& NotificationStrip::Install() {
  engine::Canvas& canvas = kit::MakeCanvas("NotificationBanner", kSortOrder);
  engine::DontDestroyOnLoad(canvas.gameObject());
  auto& strip = canvas.gameObject().AddComponent<NotificationStrip>();
  strip._banner = &canvas.gameObject().AddComponent<platform::notifications::NotificationBanner>();
  strip.Build();
  return strip;
}

void NotificationStrip::Build() {
  const engine::Theme& theme = engine::Theme::Get();
  engine::Image& panel = kit::MakePanel(transform(), "notification", {1100, 150});
  engine::RectTransform& rt = panel.rectTransform();
  // Here y runs downward, so anchor and pivot 0 are the top edge and the strip rests 28 below it.
  rt.SetAnchor({0.5F, 0});
  rt.pivot = {0.5F, 0};
  rt.anchoredPosition = {0, 28};
  // A banner informs; fingers pass through it to the screen below.
  panel.gameObject().AddComponent<engine::CanvasGroup>().blocksRaycasts = false;

  engine::Icon& bell = kit::MakeIcon(panel.transform(), "notification-icon", "bell-ring-outline", 64);
  bell.color = theme.accent;
  bell.rectTransform().SetAnchor({0, 0.5F});
  bell.rectTransform().anchoredPosition = {40, 0};
  bell.rectTransform().pivot = {0, 0.5F};

  engine::Text& title = kit::MakeLabel(panel.transform(), "notification-title", "", theme.fontBody, true);
  title.rectTransform().anchorMin = {0, 0};
  title.rectTransform().anchorMax = {1, 0};
  title.rectTransform().pivot = {0, 0};
  title.rectTransform().anchoredPosition = {136, 22};
  // The width is relative to the panel: 1100 - 176 = 924, running from 136 to 1060, which keeps 40
  // free at the right.
  title.rectTransform().sizeDelta = {-176, 52};
  engine::Text& body = kit::MakeLabel(panel.transform(), "notification-body", "", theme.fontSmall);
  body.upperCase = false;
  body.letterSpacing = 0;
  body.color = theme.textDim;
  body.rectTransform().anchorMin = {0, 0};
  body.rectTransform().anchorMax = {1, 0};
  body.rectTransform().pivot = {0, 0};
  body.rectTransform().anchoredPosition = {136, 78};
  body.rectTransform().sizeDelta = {-176, 48};

  auto& transition = panel.gameObject().AddComponent<engine::PanelTransition>();
  transition.slideFrom = {0, -60};
  _strip = &transition;
  _title = &title;
  _body = &body;
  panel.gameObject().SetActive(false);
}

void NotificationStrip::LateUpdate() {
  auto* banner = _banner.get();
  auto* strip = _strip.get();
  if (!banner || !strip) return;
  const platform::notifications::Notification* now = banner->current();
  // The contents are compared, so the same text with another delivery time counts as new and the
  // strip is shown again.
  const std::string key = now ? now->title + '\n' + now->body + '\n' + std::to_string(now->deliveryUtcTicks) : "";
  if (key == _shownKey) return;
  _shownKey = key;
  if (!now) {
    // The texts are left as they were, so the strip still has its words while it goes up.
    strip->Hide();
    return;
  }
  _title->SetPlainText(now->title);
  _body->SetPlainText(now->body.empty() ? now->subtitle : now->body);
  strip->Show();
}

}  // namespace Scenes
