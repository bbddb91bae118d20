/*
 * Tells whether a key belongs to a control and draws its first key as a rounded tag. Populate
 * measures the text in window pixels, divides by the scale to place the tag in the element's
 * units, then adds the background, the outline and the glyphs, in that order so that each lies
 * over the one before.
 */
#include "engine/ui/key_binding.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/text.h"
#include "engine/ui/theme.h"

namespace engine {

bool KeyBinding::Binds(const std::string& key) const { return std::find(keys.begin(), keys.end(), key) != keys.end(); }

std::string KeyBinding::HintText(const std::string& key) {
  std::string out = key;
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (out == "ESCAPE") return "ESC";
  return out;
}

void KeyBinding::Populate(UiBatch& batch, const GraphicContext& context) {
  if (!showHint || keys.empty()) return;
  const Theme& theme = Theme::Get();
  const RectTransform& rt = rectTransform();
  const float scale = PixelScale(rt);
  TextStyle style;
  style.font = FontStyle::Bold;
  style.pixelSize = std::max(6, static_cast<int>(std::lround(theme.fontSmall * 0.75F * scale)));
  style.horizontal = HorizontalAlign::Center;
  style.vertical = VerticalAlign::Middle;
  const std::vector<TextRun> runs = PlainRuns(HintText(keys.front()), theme.text);
  const float padding = 10 * scale;
  const float heightPx = style.pixelSize + padding;
  // A first layout in a very wide box only measures the text; the second one centres it in the
  // final tag.
  const TextLayoutResult measured = LayoutText(runs, style, {1e6F, heightPx});
  // Never narrower than it is tall, so a single letter gets a round tag.
  const float widthPx = std::max(heightPx, measured.size.x + 2 * padding);

  // A tag that sits over the control's top-right corner.
  const Rect& r = rt.rect();
  // A tag of 40 by 20 units starts 30 left of the right edge and 5 above the top.
  const Rect tag{r.x + r.width - widthPx / scale * 0.75F, r.y - heightPx / scale * 0.25F, widthPx / scale,
                 heightPx / scale};
  UiQuad q = QuadFor(rt, tag, context);
  q.radius = heightPx * 0.5F;
  const Color back = Color{0, 0, 0, 0.8F}.WithAlpha(0.8F * context.alpha);
  for (Color& c : q.colors) c = back;
  batch.Add(q);
  q.border = std::max(1.0F, 1.5F * scale);
  const Color edge = theme.textDim.WithAlpha(theme.textDim.a * context.alpha);
  for (Color& c : q.colors) c = edge;
  batch.Add(q);

  const TextLayoutResult laid = LayoutText(runs, style, {widthPx, heightPx});
  AddGlyphQuads(batch, rt, tag.min(), laid.glyphs, context);
}

}  // namespace engine
