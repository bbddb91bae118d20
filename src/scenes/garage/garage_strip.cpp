/*
 * Builds a sideways scroll view from a viewport that takes the touches and a content row that
 * grows with its cards.
 */
#include "scenes/garage/garage_strip.h"

#include "engine/ui/image.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget_kit.h"

namespace Scenes::GarageLayout {

engine::Transform& MakeCardStrip(engine::Transform& parent, const std::string& name, engine::Vector4 inset,
                                 float spacing) {
  engine::RectTransform& viewport = engine::WidgetKit::MakeElement(parent, name, {0, 0});
  viewport.anchorMin = {0, 0};
  viewport.anchorMax = {1, 1};
  viewport.pivot = {0, 0};
  viewport.anchoredPosition = {inset.x, inset.y};
  // With stretched anchors the size is a difference from the parent: the car list's inset of 24,
  // 24, 404, 24 gives 428 less width and 48 less height.
  viewport.sizeDelta = {-(inset.x + inset.z), -(inset.y + inset.w)};
  // A clear face, so that a drag between two cards scrolls too.
  viewport.gameObject().AddComponent<engine::Image>().color = engine::Color{0, 0, 0, 0};
  auto& view = viewport.gameObject().AddComponent<engine::ScrollView>();
  view.horizontal = true;
  view.vertical = false;
  engine::RectTransform& content = engine::WidgetKit::MakeElement(viewport.transform(), "Content", {0, 0});
  // The content is pinned to the left edge at full height. Its width starts at 0, and fitContent
  // widens it as cards are added.
  content.anchorMin = {0, 0};
  content.anchorMax = {0, 1};
  content.pivot = {0, 0};
  auto& row = content.gameObject().AddComponent<engine::HorizontalLayout>();
  row.spacing = spacing;
  row.fitContent = true;
  row.childAlignment = {0, 0.5F};
  view.content = &content;
  return content.transform();
}

}  // namespace Scenes::GarageLayout
