/*
 * Builds the strip in code, hidden at first, and hands its parts to the fields that Present later
 * fills. Positions count down from the top edge, so a negative offset lies above the screen.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/theme.h"
#include "engine/ui/ui_animator.h"
#include "engine/ui/widget_kit.h"
#include "platform/notifications/notification_banner.h"

namespace platform::notifications {

namespace wk = engine::WidgetKit;

/// A strip that slides down from the top edge with a bell, the title and the text; it takes no fingers.
void NotificationBanner::BuildScreen() {
  const engine::Theme& theme = engine::Theme::Get();
  engine::GameObject& root = gameObject();
  root.AddComponent<engine::RectTransform>();
  root.AddComponent<engine::Canvas>().sortOrder = 1800;

  engine::Image& strip = wk::MakePanel(root.transform(), "NotificationBanner", {1100, 132});
  strip.raycastTarget = false;
  engine::RectTransform& stripRt = strip.rectTransform();
  stripRt.anchorMin = stripRt.anchorMax = stripRt.pivot = {0.5F, 0};
  stripRt.anchoredPosition = {0, 24};
  auto& animator = strip.gameObject().AddComponent<engine::UIAnimator>();
  engine::UIAnimatorState in{"In", 0.25F};
  in.slide = true;
  // The strip is 132 high and rests at 24, so its lower edge is at 156; starting 160 higher puts
  // that edge at -4, just out of view. A taller or lower strip needs a larger offset.
  in.offsetFrom = {0, -160};
  in.offsetTo = {0, 0};
  in.fade = true;
  in.alphaFrom = 0;
  in.alphaTo = 1;
  animator.AddState(in);

  engine::Icon& bell = wk::MakeIcon(strip.transform(), "Bell", "bell-ring", 64);
  bell.color = theme.accent;
  engine::RectTransform& bellRt = bell.rectTransform();
  bellRt.anchorMin = bellRt.anchorMax = bellRt.pivot = {0, 0.5F};
  bellRt.anchoredPosition = {36, 0};

  engine::Text& title = wk::MakeLabel(strip.transform(), "Title", "", theme.fontBody, true);
  engine::RectTransform& titleRt = title.rectTransform();
  titleRt.anchorMin = titleRt.anchorMax = titleRt.pivot = {0, 0};
  titleRt.anchoredPosition = {128, 22};
  // The label starts at 128 and ends at 1068 of the strip's 1100. It spans 22 to 68 in height,
  // which leaves a gap of 6 above the body at 74.
  titleRt.sizeDelta = {940, 46};
  engine::Text& body = wk::MakeLabel(strip.transform(), "Body", "", theme.fontSmall);
  body.upperCase = false;
  body.color = theme.textDim.WithAlpha(0.9F);
  engine::RectTransform& bodyRt = body.rectTransform();
  bodyRt.anchorMin = bodyRt.anchorMax = bodyRt.pivot = {0, 0};
  bodyRt.anchoredPosition = {128, 74};
  bodyRt.sizeDelta = {940, 40};

  // Present tests this field alone before it uses the other three, so all four are set together.
  _strip = &strip.gameObject();
  _title = &title;
  _body = &body;
  _animator = &animator;
  strip.gameObject().SetActive(false);
}

}  // namespace platform::notifications
