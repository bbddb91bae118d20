#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct Char {
  char32_t cp;
  Color color;
  GlyphInfo glyph;
  float advance;  // whole px, including kerning with the previous character and letter spacing
};

struct Line {
  std::vector<Char> chars;
  float width = 0;
};

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }

float Width(const std::vector<Char>& chars) {
  float w = 0;
  for (const Char& c : chars) w += c.advance;
  return w;
}

/// Trailing spaces take no room at a line's end.
float VisibleWidth(const Line& line) {
  float w = line.width;
  for (auto it = line.chars.rbegin(); it != line.chars.rend() && IsSpace(it->cp); ++it) w -= it->advance;
  return w;
}

}  // namespace

TextLayoutResult LayoutText(const std::vector<TextRun>& runs, const TextStyle& style, Vector2 box) {
  FontLibrary& fonts = FontLibrary::Get();
  const int px = std::max(1, style.pixelSize);
  TextLayoutResult result;
  result.pixelSize = px;

  // Characters with their advances; a newline stays as a marker.
  std::vector<Char> chars;
  char32_t previous = 0;
  for (const TextRun& run : runs) {
    for (char32_t cp : run.text) {
      if (cp == U'\r') continue;
      if (cp == U'\n') {
        chars.push_back({cp, run.color, {}, 0});
        previous = 0;
        continue;
      }
      const GlyphInfo g = fonts.Glyph(style.font, px, cp);
      float advance = g.advance + style.letterSpacing;
      if (previous) advance += fonts.Kerning(style.font, px, previous, cp);
      // Whole pixels: a fraction carried along would open a pixel-wide gap now and then, which at small sizes reads
      // as a space inside a word.
      chars.push_back({cp, run.color, g, std::round(advance)});
      previous = cp;
    }
  }

  // Greedy lines: a word goes on the current line when it fits, else it starts the next one.
  std::vector<Line> lines(1);
  bool wordTooLong = false;
  for (std::size_t i = 0; i < chars.size();) {
    if (chars[i].cp == U'\n') {
      lines.emplace_back();
      ++i;
      continue;
    }
    std::size_t end = i;
    if (IsSpace(chars[i].cp)) {
      ++end;
    } else {
      while (end < chars.size() && !IsSpace(chars[end].cp) && chars[end].cp != U'\n') ++end;
    }
    std::vector<Char> word(chars.begin() + static_cast<std::ptrdiff_t>(i),
                           chars.begin() + static_cast<std::ptrdiff_t>(end));
    const float w = Width(word);
    Line* line = &lines.back();
    const bool isSpace = IsSpace(word.front().cp);
    if (style.wrap && !isSpace && !line->chars.empty() && line->width + w > box.x) {
      lines.emplace_back();
      line = &lines.back();
    }
    if (!(isSpace && line->chars.empty() && lines.size() > 1 && style.wrap)) {
      line->chars.insert(line->chars.end(), word.begin(), word.end());
      line->width += w;
    }
    if (!isSpace && w > box.x + 0.5F) wordTooLong = true;
    i = end;
  }

  const LineMetrics m = fonts.Metrics(style.font, px);
  const float lineStep = m.lineHeight * style.lineSpacing;
  const float height = m.ascender + m.descender + lineStep * static_cast<float>(lines.size() - 1);
  float widest = 0;
  for (const Line& line : lines) widest = std::max(widest, VisibleWidth(line));

  float top = 0;
  if (style.vertical == VerticalAlign::Middle) top = (box.y - height) * 0.5F;
  if (style.vertical == VerticalAlign::Bottom) top = box.y - height;

  for (std::size_t li = 0; li < lines.size(); ++li) {
    const Line& line = lines[li];
    const float w = VisibleWidth(line);
    float pen = 0;
    if (style.horizontal == HorizontalAlign::Center) pen = (box.x - w) * 0.5F;
    if (style.horizontal == HorizontalAlign::Right) pen = box.x - w;
    const float baseline = std::round(top + m.ascender + lineStep * static_cast<float>(li));
    pen = std::round(pen);
    for (const Char& c : line.chars) {
      if (c.glyph.valid && c.glyph.width > 0) {
        result.glyphs.push_back(
            {c.glyph, {std::round(pen + c.glyph.bearingX), baseline - static_cast<float>(c.glyph.bearingY)}, c.color});
      }
      pen += c.advance;
    }
  }
  result.size = {widest, height};
  result.lineCount = static_cast<int>(lines.size());
  result.fits = !wordTooLong && widest <= box.x + 0.5F && height <= box.y + 0.5F;
  return result;
}

TextLayoutResult LayoutTextToFit(const std::vector<TextRun>& runs, TextStyle style, Vector2 box, int minPixelSize) {
  const int hi = std::max(1, style.pixelSize);
  const int lo = std::clamp(minPixelSize, 1, hi);
  TextLayoutResult best = LayoutText(runs, style, box);
  if (best.fits || hi == lo) return best;
  // Fitting grows worse with size, so the largest size that fits is found by halving the range.
  int a = lo, b = hi - 1;
  TextLayoutResult found;
  bool any = false;
  while (a <= b) {
    const int mid = (a + b) / 2;
    style.pixelSize = mid;
    TextLayoutResult r = LayoutText(runs, style, box);
    if (r.fits) {
      found = std::move(r);
      any = true;
      a = mid + 1;
    } else {
      b = mid - 1;
    }
  }
  if (any) return found;
  style.pixelSize = lo;
  return LayoutText(runs, style, box);
}

}  // namespace engine
