/*
 * Stacks the game's name and an accent bar in a block hung from the parent's top centre, with the
 * word's size and spacing scaled from the theme's hero font.
 */
#include "scenes/start_up/brand.h"

#include "engine/ui/theme.h"
#include "engine/ui/widget_kit.h"

namespace Scenes {

void BuildBrand(engine::Transform& parent, engine::Vector2 offset) {
  namespace kit = engine::WidgetKit;
  const engine::Theme& theme = engine::Theme::Get();
  engine::RectTransform& block = kit::MakeElement(parent, "brand", {900, 200});
  block.SetAnchor({0.5F, 0});
  block.pivot = {0.5F, 0};
  block.anchoredPosition = offset;

  engine::Text& word = kit::MakeLabel(block.transform(), "brand-name", "Zarvo", theme.fontHero * 1.6F, true,
                                      engine::HorizontalAlign::Center);
  word.rectTransform().SetAnchor({0.5F, 0});
  word.rectTransform().pivot = {0.5F, 0};
  word.rectTransform().sizeDelta = {900, theme.fontHero * 1.9F};
  word.letterSpacing = theme.fontHero * 0.35F;

  engine::RectTransform& bar = kit::MakeElement(block.transform(), "brand-bar", {150, 8});
  bar.SetAnchor({0.5F, 0});
  bar.pivot = {0.5F, 0};
  // The bar starts where the word's box ends: with a hero font of 100, the box is 190 high and the
  // bar spans 190 to 198.
  bar.anchoredPosition = {0, theme.fontHero * 1.9F};
  auto& fill = bar.gameObject().AddComponent<engine::Image>();
  fill.color = theme.accent;
  // Half the bar's height of 8, so its ends are round.
  fill.cornerRadius = 4;
  fill.raycastTarget = false;
}

}  // namespace Scenes
