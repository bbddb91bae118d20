/*
 * Draws one icon-font glyph as a tinted quad, rasterised at the pixel size it covers on screen; an
 * unknown name or a blank glyph adds nothing.
 */
#include "engine/ui/icon.h"

#include <cmath>

#include "engine/ui/font_library.h"
#include "engine/ui/theme.h"

namespace engine {

void Icon::Populate(UiBatch& batch, const GraphicContext& context) {
  const char32_t cp = IconCodepoint(icon);
  if (cp == 0) return;
  const RectTransform& rt = rectTransform();
  const Rect& r = rt.rect();
  const float scale = PixelScale(rt);
  const float side = size > 0 ? size : std::min(r.width, r.height);
  // A side of 24 at scale 1.5 asks for a 36 px glyph; tiny boxes still ask for 1.
  const int px = std::max(1, static_cast<int>(std::lround(side * scale)));
  const GlyphInfo g = FontLibrary::Get().Glyph(FontStyle::Icons, px, cp);
  if (!g.valid || g.width == 0) return;
  // Centre the ink, not the advance box: icon glyphs carry uneven side bearings.
  const Vector2 c = r.center() * scale;
  // Rounded in pixels and divided back afterwards, because QuadFor multiplies by the scale again.
  const Vector2 topLeft{std::round(c.x - g.width * 0.5F), std::round(c.y - g.height * 0.5F)};
  const Rect gr{topLeft.x / scale, topLeft.y / scale, g.width / scale, g.height / scale};
  UiQuad q = QuadFor(rt, gr, context);
  q.fill = UiFill::Glyph;
  q.uv = g.uv;
  q.softness = 0;
  const Color col = color.WithAlpha(color.a * context.alpha);
  for (Color& corner : q.colors) corner = col;
  batch.Add(q);
}

}  // namespace engine
