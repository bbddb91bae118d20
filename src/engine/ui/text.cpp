/*
 * Turns a label's string into glyph quads. Runs splits it into coloured runs, Shape lays them out
 * in window pixels and caches the result, and Populate hands the glyphs to AddGlyphQuads, which
 * converts them back to canvas units.
 */
#include "engine/ui/text.h"

#include <cmath>

namespace engine {

std::u32string ToUpper(std::u32string text) {
  for (char32_t& c : text) {
    // The capital sits 32 below: U+00E9 becomes U+00C9. The division sign U+00F7 lies inside the
    // range but is no letter, and U+00FF is left out because 32 below it is another small letter.
    if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) c -= 32;
  }
  return text;
}

void Text::SetText(std::string text) {
  _text = std::move(text);
  _richText = true;
}

void Text::SetPlainText(std::string text) {
  _text = std::move(text);
  _richText = false;
}

std::vector<TextRun> Text::Runs() const {
  std::vector<TextRun> runs = _richText ? ParseColorTags(_text, color) : PlainRuns(_text, color);
  if (upperCase) {
    for (TextRun& r : runs) r.text = ToUpper(std::move(r.text));
  }
  return runs;
}

std::string Text::displayedText() const {
  std::u32string all;
  for (const TextRun& r : Runs()) all += r.text;
  return EncodeUtf8(all);
}

const TextLayoutResult& Text::Shape() {
  const RectTransform& rt = rectTransform();
  const float scale = PixelScale(rt);
  // Sizes enter the key in window pixels, so a change of scale shapes the text again; a fontSize
  // of 36 at scale 0.5 gives 18.
  CacheKey key{_text,
               _richText,
               upperCase,
               wrap,
               autoShrink,
               color,
               font,
               static_cast<int>(std::lround(fontSize * scale)),
               static_cast<int>(std::lround(minFontSize * scale)),
               rt.rect().size() * scale,
               alignment,
               verticalAlignment,
               lineSpacing,
               letterSpacing * scale,
               FontLibrary::Get().atlasGeneration()};
  // A cleared atlas moves glyphs, so its generation is part of the key.
  if (_hasCache && key == _cacheKey) return _cached;
  TextStyle style;
  style.font = font;
  style.pixelSize = std::max(1, key.px);
  style.lineSpacing = lineSpacing;
  style.letterSpacing = key.letterSpacing;
  style.wrap = wrap;
  style.horizontal = alignment;
  style.vertical = verticalAlignment;
  const std::vector<TextRun> runs = Runs();
  _cached =
      autoShrink ? LayoutTextToFit(runs, style, key.box, std::max(1, key.minPx)) : LayoutText(runs, style, key.box);
  // Read again because shaping asks the library for glyphs; with the earlier number, a change
  // during shaping would make the next call miss the cache.
  key.atlas = FontLibrary::Get().atlasGeneration();
  _cacheKey = key;
  _hasCache = true;
  return _cached;
}

void AddGlyphQuads(UiBatch& batch, const RectTransform& rt, Vector2 origin, const std::vector<PlacedGlyph>& glyphs,
                   const GraphicContext& context) {
  const float scale = PixelScale(rt);
  for (const PlacedGlyph& g : glyphs) {
    // Dividing by the scale undoes the pixel sizing: at scale 2, a glyph 10 px along sits 5 units
    // from the origin.
    const Rect gr{origin.x + g.position.x / scale, origin.y + g.position.y / scale, g.glyph.width / scale,
                  g.glyph.height / scale};
    UiQuad q = QuadFor(rt, gr, context);
    q.fill = UiFill::Glyph;
    q.uv = g.glyph.uv;
    q.softness = 0;
    const Color c = g.color.WithAlpha(g.color.a * context.alpha);
    for (Color& corner : q.colors) corner = c;
    batch.Add(q);
  }
}

void Text::Populate(UiBatch& batch, const GraphicContext& context) {
  if (_text.empty()) return;
  const TextLayoutResult& shaped = Shape();
  const RectTransform& rt = rectTransform();
  AddGlyphQuads(batch, rt, rt.rect().min(), shaped.glyphs, context);
}

}  // namespace engine
