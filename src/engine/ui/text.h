#pragma once
/// A text label. Sizes are reference px; the text is shaped at the pixel size it is drawn at. Labels shrink to fit
/// their box by default, so a long translation or a big number is never cut off. Colour tags are read unless the
/// text was set as plain text, which is how names that players typed are shown.
#include <string>
#include <string_view>

#include "engine/core/text_format.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace engine {

class Text : public Graphic {
 public:
  FontStyle font = FontStyle::Regular;
  float fontSize = 36;     // reference px
  float minFontSize = 12;  // reference px, the floor of auto-shrink
  bool autoShrink = true;
  bool wrap = false;
  bool upperCase = false;
  HorizontalAlign alignment = HorizontalAlign::Left;
  VerticalAlign verticalAlignment = VerticalAlign::Middle;
  float lineSpacing = 1;
  float letterSpacing = 0;  // reference px

  /// A text that may hold colour tags.
  void SetText(std::string text);
  /// A text shown exactly as given: "<color=..>" in it is just characters.
  void SetPlainText(std::string text);
  /// `engine::Format` placeholders ("{0}", "{1:00}") filled from the arguments, tags read.
  template <class... A>
  void SetFormatted(std::string_view pattern, const A&... args) {
    SetText(Format(pattern, args...));
  }

  const std::string& text() const { return _text; }
  bool richText() const { return _richText; }
  /// What a player reads: tags removed (for rich text) and capitals applied.
  std::string displayedText() const;

  /// The shaped text for the current layout (window px).
  const TextLayoutResult& Shape();
  void Populate(UiBatch& batch, const GraphicContext& context) override;

 private:
  std::vector<TextRun> Runs() const;

  std::string _text;
  bool _richText = true;

  struct CacheKey {
    std::string text;
    bool rich = true, upper = false, wrap = false, shrink = true;
    Color color;
    FontStyle font = FontStyle::Regular;
    int px = 0, minPx = 0;
    Vector2 box{0};
    HorizontalAlign h = HorizontalAlign::Left;
    VerticalAlign v = VerticalAlign::Middle;
    float lineSpacing = 1, letterSpacing = 0;
    std::uint64_t atlas = 0;
    bool operator==(const CacheKey&) const = default;
  };
  CacheKey _cacheKey;
  TextLayoutResult _cached;
  bool _hasCache = false;
};

/// Adds shaped glyphs (window px from `origin`, a point in the element's canvas units) as atlas quads.
void AddGlyphQuads(UiBatch& batch, const RectTransform& rt, Vector2 origin, const std::vector<PlacedGlyph>& glyphs,
                   const GraphicContext& context);

/// An upper-case copy (ASCII and Latin-1 letters).
std::u32string ToUpper(std::u32string text);

}  // namespace engine
