/*
 * Rasterises glyphs with FreeType on first use, packs them into one square atlas and caches their
 * metrics and texture coordinates. Glyph checks the cache, sizes the face through Impl, renders,
 * finds room with Place and copies the pixels. When no room is left, the atlas and cache are
 * emptied and the generation rises; texture coordinates and GlyphInfo references taken before that
 * must be fetched again.
 */
#include "engine/ui/font_library.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <unordered_map>

#include "engine/core/globals.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr const char* kDefaultFiles[3] = {
    "/usr/share/fonts/truetype/play/Play-Regular.ttf",
    "/usr/share/fonts/truetype/play/Play-Bold.ttf",
    "/usr/share/fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf",
};
constexpr int kPadding = 1;  // empty texels around each glyph so linear filtering never bleeds

struct LibraryHolder {
  std::unique_ptr<FontLibrary> library;
};

// Style sits in the top byte, pixel size in bits 32 to 47 and the code point below: style 1, size
// 32 and 'A' give 0x0100002000000041. SetFontFile relies on this layout to find a style's entries.
std::uint64_t GlyphKey(FontStyle style, int px, char32_t cp) {
  return (static_cast<std::uint64_t>(style) << 56) | (static_cast<std::uint64_t>(px & 0xFFFF) << 32) | cp;
}

}  // namespace

struct FontLibrary::Impl {
  FT_Library ft = nullptr;
  struct Face {
    std::string path;
    FT_Face face = nullptr;
    // Set on the first attempt, so a font that fails to open is logged once and not retried for
    // each glyph.
    bool tried = false;
    int currentPx = 0;
  };
  std::array<Face, 3> faces;
  std::unordered_map<std::uint64_t, GlyphInfo> glyphs;

  FT_Face Open(FontStyle style) {
    Face& f = faces[static_cast<int>(style)];
    if (!f.tried) {
      f.tried = true;
      if (!ft || FT_New_Face(ft, f.path.c_str(), 0, &f.face) != 0) {
        f.face = nullptr;
        Log::Error("Cannot open the font {}", f.path);
      }
    }
    return f.face;
  }
  FT_Face Sized(FontStyle style, int px) {
    FT_Face face = Open(style);
    Face& f = faces[static_cast<int>(style)];
    // A face holds one size at a time; remembering it avoids setting the same size again.
    if (face && f.currentPx != px) {
      FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(px));
      f.currentPx = px;
    }
    return face;
  }
};

FontLibrary& FontLibrary::Get() {
  LibraryHolder& holder = Globals::Get<LibraryHolder>();
  if (!holder.library) holder.library = std::make_unique<FontLibrary>();
  return *holder.library;
}

FontLibrary::FontLibrary()
    : _impl(std::make_unique<Impl>()), _atlas(static_cast<std::size_t>(kAtlasSize) * kAtlasSize, 0) {
  if (FT_Init_FreeType(&_impl->ft) != 0) {
    _impl->ft = nullptr;
    Log::Error("FreeType did not start; texts will be empty");
  }
  for (int i = 0; i < 3; ++i) _impl->faces[i].path = kDefaultFiles[i];
}

FontLibrary::~FontLibrary() {
  // Faces must be closed before the library, because FT_Done_FreeType also destroys the faces
  // still open.
  for (auto& f : _impl->faces) {
    if (f.face) FT_Done_Face(f.face);
  }
  if (_impl->ft) FT_Done_FreeType(_impl->ft);
}

void FontLibrary::SetFontFile(FontStyle style, std::string path) {
  Impl::Face& f = _impl->faces[static_cast<int>(style)];
  if (f.path == path) return;
  if (f.face) FT_Done_Face(f.face);
  // The fresh Face clears tried and currentPx, so the new file is opened and sized on its next
  // use.
  f = Impl::Face{std::move(path)};
  std::erase_if(_impl->glyphs,
                [style](const auto& kv) { return (kv.first >> 56) == static_cast<std::uint64_t>(style); });
}

bool FontLibrary::Has(FontStyle style) { return _impl->Open(style) != nullptr; }

LineMetrics FontLibrary::Metrics(FontStyle style, int pixelSize) {
  FT_Face face = _impl->Sized(style, pixelSize);
  // Without a font, size 20 gives 16 above the baseline, 4 below and a line height of 20, so text
  // can still be measured.
  if (!face) return {pixelSize * 0.8F, pixelSize * 0.2F, static_cast<float>(pixelSize)};
  const FT_Size_Metrics& m = face->size->metrics;
  // FreeType counts in 64ths of a pixel and gives depths below the baseline as negative: a
  // descender of -320 becomes 5.
  return {m.ascender / 64.0F, -m.descender / 64.0F, m.height / 64.0F};
}

const GlyphInfo& FontLibrary::Glyph(FontStyle style, int pixelSize, char32_t codepoint) {
  const std::uint64_t key = GlyphKey(style, pixelSize, codepoint);
  if (auto it = _impl->glyphs.find(key); it != _impl->glyphs.end()) return it->second;

  GlyphInfo info;
  FT_Face face = _impl->Sized(style, pixelSize);
  // Index 0 means the font lacks the character. The invalid entry is cached too, so it is not
  // looked up again.
  if (face && FT_Get_Char_Index(face, codepoint) != 0 &&
      FT_Load_Char(face, codepoint, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) == 0) {
    const FT_GlyphSlot g = face->glyph;
    const FT_Bitmap& bm = g->bitmap;
    info.valid = true;
    info.width = static_cast<int>(bm.width);
    info.height = static_cast<int>(bm.rows);
    info.bearingX = g->bitmap_left;
    info.bearingY = g->bitmap_top;
    info.advance = g->advance.x / 64.0F;
    // A blank such as a space is valid and has an advance, but takes no atlas room.
    if (info.width > 0 && info.height > 0) {
      int x = 0, y = 0;
      if (!Place(info.width, info.height, x, y)) {
        ClearAtlas();
        Place(info.width, info.height, x, y);
      }
      for (int row = 0; row < info.height; ++row) {
        // Bitmap rows lie pitch bytes apart, which can differ from the width.
        const std::uint8_t* src = bm.buffer + static_cast<std::ptrdiff_t>(row) * bm.pitch;
        std::copy(src, src + info.width, _atlas.begin() + static_cast<std::ptrdiff_t>(y + row) * kAtlasSize + x);
      }
      ++_atlasVersion;
      const float s = 1.0F / kAtlasSize;
      info.uv = {x * s, y * s, (x + info.width) * s, (y + info.height) * s};
    }
  }
  return _impl->glyphs.emplace(key, info).first->second;
}

float FontLibrary::Kerning(FontStyle style, int pixelSize, char32_t left, char32_t right) {
  FT_Face face = _impl->Sized(style, pixelSize);
  if (!face || !FT_HAS_KERNING(face)) return 0;
  FT_Vector k{0, 0};
  FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_DEFAULT, &k);
  return k.x / 64.0F;
}

// Fills shelves from left to right: a glyph 10 wide moves the next one 11 along, padding included.
// When a row is full, the next shelf starts below the tallest glyph of the last. x and y are
// written only on success.
bool FontLibrary::Place(int w, int h, int& x, int& y) {
  if (w + kPadding > kAtlasSize || h + kPadding > kAtlasSize) return false;
  if (_shelfX + w + kPadding > kAtlasSize) {
    _shelfY += _shelfHeight;
    _shelfX = 0;
    _shelfHeight = 0;
  }
  if (_shelfY + h + kPadding > kAtlasSize) return false;
  x = _shelfX;
  y = _shelfY;
  _shelfX += w + kPadding;
  _shelfHeight = std::max(_shelfHeight, h + kPadding);
  return true;
}

void FontLibrary::ClearAtlas() {
  std::fill(_atlas.begin(), _atlas.end(), 0);
  _impl->glyphs.clear();
  _shelfX = _shelfY = _shelfHeight = 0;
  ++_atlasVersion;
  ++_atlasGeneration;
}

}  // namespace engine
