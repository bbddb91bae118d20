#pragma once
/// Places the characters of a label in its box: lines split at newlines and, when wrapping, between words;
/// alignment on both axes; and a search for the largest size at which everything fits, so a label is never cut off.
/// Everything here is in window pixels: text is shaped at the size it is drawn at.
#include <vector>

#include "engine/ui/font_library.h"
#include "engine/ui/rich_text.h"

namespace engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
  FontStyle font = FontStyle::Regular;
  int pixelSize = 32;
  float lineSpacing = 1;    // multiple of the font's line height
  float letterSpacing = 0;  // px added after every character
  bool wrap = false;
  HorizontalAlign horizontal = HorizontalAlign::Left;
  VerticalAlign vertical = VerticalAlign::Middle;
};

struct PlacedGlyph {
  GlyphInfo glyph;
  Vector2 position{0};  // px from the box's top left to the bitmap's top left
  Color color;
};

struct TextLayoutResult {
  std::vector<PlacedGlyph> glyphs;
  Vector2 size{0};  // px the text takes
  int pixelSize = 0;
  int lineCount = 0;
  bool fits = true;  // within the box on both axes
};

TextLayoutResult LayoutText(const std::vector<TextRun>& runs, const TextStyle& style, Vector2 box);
/// The same, at the largest size from `style.pixelSize` down to `minPixelSize` that fits the box (else at the
/// smallest).
TextLayoutResult LayoutTextToFit(const std::vector<TextRun>& runs, TextStyle style, Vector2 box, int minPixelSize);

}  // namespace engine
