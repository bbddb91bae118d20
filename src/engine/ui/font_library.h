#pragma once
/// The fonts of every screen and the one glyph atlas they share. Glyphs are rasterised on first use at the exact
/// pixel size they are drawn at, so text stays sharp at any window size; the atlas is one byte of coverage per texel.
/// A full atlas is cleared and refilled from what the next frame draws.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace engine {

enum class FontStyle : std::uint8_t { Regular, Bold, Icons };

struct GlyphInfo {
  bool valid = false;         // the font has this character
  int width = 0, height = 0;  // bitmap size, px
  int bearingX = 0;           // px from the pen to the bitmap's left edge
  int bearingY = 0;           // px from the baseline up to the bitmap's top edge
  float advance = 0;          // px to the next pen position
  Vector4 uv{0};              // atlas rectangle: u0, v0, u1, v1
};

struct LineMetrics {
  float ascender = 0;    // px above the baseline
  float descender = 0;   // px below the baseline (positive)
  float lineHeight = 0;  // px from one baseline to the next
};

class FontLibrary {
 public:
  static constexpr int kAtlasSize = 2048;

  /// The library for this run (fonts open on first use).
  static FontLibrary& Get();

  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  /// Which file each style reads; takes effect for glyphs not yet made.
  void SetFontFile(FontStyle style, std::string path);
  bool Has(FontStyle style);

  LineMetrics Metrics(FontStyle style, int pixelSize);
  const GlyphInfo& Glyph(FontStyle style, int pixelSize, char32_t codepoint);
  /// Extra advance between two characters, px (usually negative or 0).
  float Kerning(FontStyle style, int pixelSize, char32_t left, char32_t right);

  int atlasWidth() const { return kAtlasSize; }
  int atlasHeight() const { return kAtlasSize; }
  const std::uint8_t* atlasPixels() const { return _atlas.data(); }
  /// Grows whenever the atlas's pixels change.
  std::uint64_t atlasVersion() const { return _atlasVersion; }
  /// Grows only when the atlas is cleared, which moves every glyph: shaped texts made before are stale.
  std::uint64_t atlasGeneration() const { return _atlasGeneration; }

 private:
  struct Impl;
  bool Place(int w, int h, int& x, int& y);
  void ClearAtlas();

  std::unique_ptr<Impl> _impl;
  std::vector<std::uint8_t> _atlas;
  std::uint64_t _atlasVersion = 1;
  std::uint64_t _atlasGeneration = 0;
  int _shelfX = 0, _shelfY = 0, _shelfHeight = 0;
};

}  // namespace engine
