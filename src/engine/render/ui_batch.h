#pragma once
/// The 2D batch that screens draw through: every element is a quad in window pixels that the fragment shader turns
/// into a rounded rectangle with soft edges (which is also how drop shadows are drawn: a larger softness), a textured
/// image, a glyph from the text atlas, or a patch of the blurred 3D frame. Clipping is a per-quad rectangle tested in
/// the shader, and the text atlas sits on a texture unit of its own, so a whole screen is one draw call, plus one for
/// each change between image textures (the blurred frame counts as one).
///
/// Quads are gathered on the CPU between Begin and Flush; only Flush needs the GL context.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/math.h"

namespace engine {

enum class UiFill : std::uint8_t {
  Solid,    // the colour, through the rounded-rectangle mask
  Texture,  // the colour times an image texture
  Glyph,    // the colour times the text atlas's coverage
  Blur,     // the blurred frame behind the quad, tinted by the colour's alpha
};

struct UiQuad {
  /// Corners in window pixels: top left, top right, bottom right, bottom left (rotation and scale already applied).
  Vector2 corners[4];
  /// The quad's own size in window pixels before rotation, for the rounded-rectangle mask.
  Vector2 size{0};
  Color colors[4];       // per corner, same order: gradients come for free
  float radius = 0;      // corner radius, window px
  float softness = 1;    // edge fall-off, window px (about 1 for a crisp edge, large for a shadow)
  float border = 0;      // > 0: only an outline this wide, window px
  float radialFill = 1;  // < 1: only this part of a clockwise sweep from the top is drawn
  float opacity = 1;     // UiFill::Blur: how much of the blurred patch shows (the colour's alpha is the tint)
  UiFill fill = UiFill::Solid;
  Vector4 uv{0, 0, 1, 1};                  // u0, v0, u1, v1
  std::uint32_t texture = 0;               // GL texture name for UiFill::Texture
  Vector4 clip{-1e9F, -1e9F, 1e9F, 1e9F};  // x0, y0, x1, y1 in window pixels
  /// x0, y0, x1, y1 in px from the quad's centre, unrotated: a part that something drawn later hides outright (a
  /// drop shadow under its panel), left out so that it costs nothing; none while x1 <= x0.
  Vector4 hole{0, 0, 0, 0};
};

class UiBatch {
 public:
  /// One vertex as the shader reads it.
  struct Vertex {
    Vector2 position;  // window px
    Vector2 local;     // px from the quad's centre, unrotated
    Vector2 uv;
    Vector4 color;
    Vector4 shape;  // half width, half height, radius, softness
    Vector4 extra;  // border, fill kind, radial fill, opacity
    Vector4 clip;
  };

  UiBatch();
  ~UiBatch();
  UiBatch(const UiBatch&) = delete;
  UiBatch& operator=(const UiBatch&) = delete;

  /// Starts a frame for a target of this size in pixels.
  void Begin(Vector2 targetSize);
  void Add(const UiQuad& quad);
  /// The text atlas: one byte of coverage per texel. Uploaded again only when `version` changes.
  void SetGlyphAtlas(int width, int height, const std::uint8_t* pixels, std::uint64_t version);
  /// The blurred copy of the 3D frame (a GL texture name); 0 when there is none, which draws the tint alone.
  void SetBlurTexture(std::uint32_t texture) { _blurTexture = texture; }
  /// Draws everything gathered since Begin into the bound framebuffer. Needs a current GLES 3 context.
  void Flush();

  const std::vector<Vertex>& vertices() const { return _vertices; }
  std::size_t quadCount() const { return _vertices.size() / 4; }
  /// Draw calls the last Flush made.
  int drawCalls() const { return _drawCalls; }

 private:
  struct Run {
    std::uint32_t texture;
    std::size_t firstQuad;
    std::size_t quadCount;
  };
  void EnsureGl();
  /// Appends the part of `q` between `lo` and `hi` (px from its centre, unrotated) as one quad.
  void AddPart(const UiQuad& q, Vector2 lo, Vector2 hi);

  Vector2 _target{1, 1};
  std::vector<Vertex> _vertices;
  std::vector<Run> _runs;
  std::uint32_t _blurTexture = 0;

  // Glyph atlas as last handed over.
  const std::uint8_t* _atlasPixels = nullptr;
  int _atlasWidth = 0, _atlasHeight = 0;
  std::uint64_t _atlasVersion = 0, _uploadedAtlasVersion = ~0ULL;

  // GL objects, made on the first Flush.
  std::uint32_t _program = 0, _vao = 0, _vbo = 0, _ibo = 0, _atlasTexture = 0, _whiteTexture = 0;
  std::size_t _iboQuads = 0, _vboBytes = 0;
  int _uTarget = -1, _uImage = -1, _uAtlas = -1;
  int _drawCalls = 0;
};

}  // namespace engine
