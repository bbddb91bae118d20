#include "engine/render/ui_batch.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_local;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec4 a_shape;
layout(location = 5) in vec4 a_extra;
layout(location = 6) in vec4 a_clip;
uniform vec2 u_target;
out vec2 v_local;
out vec2 v_uv;
out vec4 v_color;
// The same at every corner of a quad: flat, so the rasteriser does not interpolate them for every pixel.
flat out vec4 v_shape;
flat out vec4 v_extra;
flat out vec4 v_clip;
void main() {
  v_local = a_local;
  v_uv = a_uv;
  v_color = a_color;
  v_shape = a_shape;
  v_extra = a_extra;
  v_clip = a_clip;
  gl_Position = vec4(a_position.x / u_target.x * 2.0 - 1.0, 1.0 - a_position.y / u_target.y * 2.0, 0.0, 1.0);
}
)";

// One shader for every kind of quad, so that a screen needs no state changes between elements. A software
// rasteriser runs both sides of every if for every pixel, so the work is kept common to all kinds: images and the
// blurred frame share one texture lookup (the blurred frame is bound as the run's image), and the radial sweep
// compares a cheap angle-like measure instead of taking an arctangent.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
in vec2 v_local;
in vec2 v_uv;
in vec4 v_color;
flat in vec4 v_shape;
flat in vec4 v_extra;
flat in vec4 v_clip;
uniform sampler2D u_image;
uniform sampler2D u_atlas;
uniform vec2 u_target;
out vec4 o_color;

float RoundBox(vec2 p, vec2 halfSize, float r) {
  r = min(r, min(halfSize.x, halfSize.y));
  vec2 q = abs(p) - halfSize + vec2(r);
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

void main() {
  // Window pixels from the top left; the viewport is the target.
  vec2 screen = vec2(gl_FragCoord.x, u_target.y - gl_FragCoord.y);
  if (screen.x < v_clip.x || screen.y < v_clip.y || screen.x > v_clip.z || screen.y > v_clip.w) discard;
  int kind = int(v_extra.y + 0.5);
  vec4 c = v_color;
  float mask = 1.0;
  if (kind == 2) {
    c.a *= texture(u_atlas, v_uv).r;
  } else {
    float d = RoundBox(v_local, v_shape.xy, v_shape.z);
    float s = max(v_shape.w, 1.0);
    mask = 1.0 - smoothstep(-0.5 * s, 0.5 * s, d);
    if (v_extra.x > 0.0) mask *= smoothstep(-0.5, 0.5, d + v_extra.x);
    // 0 straight up, growing clockwise to 4 all the way round; v_extra.z holds the sweep's end in the same measure.
    vec2 dir = vec2(v_local.x, -v_local.y);
    float along = dir.y / max(abs(dir.x) + abs(dir.y), 1e-6);
    if ((dir.x >= 0.0 ? 1.0 - along : 3.0 + along) > v_extra.z) discard;
    vec2 uv = kind == 3 ? gl_FragCoord.xy / u_target : v_uv;
    vec4 image = texture(u_image, uv);
    if (kind == 1) {
      c *= image;
    } else if (kind == 3) {
      c = vec4(mix(image.rgb, c.rgb, c.a), v_extra.w);
    }
  }
  o_color = vec4(c.rgb, c.a * mask);
}
)";

/// Where a clockwise sweep of `fill` (0..1 of a turn from the top) ends, in the shader's angle-like measure; a full
/// sweep ends past every pixel.
float SweepEnd(float fill) {
  if (!(fill < 1)) return 5;
  const float angle = std::max(fill, 0.0F) * 6.2831853F;
  const float x = std::sin(angle), y = std::cos(angle);
  const float along = y / std::max(std::abs(x) + std::abs(y), 1e-6F);
  return x >= 0 ? 1 - along : 3 + along;
}

/// The run texture that stands for the blurred frame, which is handed over only after the quads.
constexpr std::uint32_t kBlurredFrame = ~0U;

GLuint Compile(GLenum type, const char* source) {
  GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw std::runtime_error(std::string("UI shader: ") + log);
  }
  return shader;
}

}  // namespace

UiBatch::UiBatch() = default;

UiBatch::~UiBatch() {
  // Only delete what was made: a batch that never flushed may live where no context exists.
  if (_program) glDeleteProgram(_program);
  if (_vao) glDeleteVertexArrays(1, &_vao);
  if (_vbo) glDeleteBuffers(1, &_vbo);
  if (_ibo) glDeleteBuffers(1, &_ibo);
  if (_atlasTexture) glDeleteTextures(1, &_atlasTexture);
  if (_whiteTexture) glDeleteTextures(1, &_whiteTexture);
}

void UiBatch::Begin(Vector2 targetSize) {
  _target = glm::max(targetSize, Vector2(1));
  _vertices.clear();
  _runs.clear();
}

namespace {

/// Soft edges reach past the shape: the quad is widened by this many of its own px on every side.
float MarginOf(const UiQuad& q) { return q.fill == UiFill::Glyph ? 0.0F : 0.5F * std::max(q.softness, 1.0F) + 1.0F; }

/// The part of an outline's inside that it leaves untouched: px from the centre beyond the corner radius, and
/// beyond the line with its edge, from every side.
Vector4 OutlineHole(const UiQuad& q) {
  const Vector2 half = glm::max(q.size, Vector2(1e-3F)) * 0.5F;
  const float inset = std::max(std::min(q.radius, std::min(half.x, half.y)), q.border + 1.0F) + 1.0F;
  return {inset - half.x, inset - half.y, half.x - inset, half.y - inset};
}

}  // namespace

void UiBatch::Add(const UiQuad& q) {
  // A quad that leaves every pixel as it was costs the rasteriser as much as one that shows (a shadow faded out, a
  // panel's empty background), so it is not drawn at all.
  const bool invisible = q.fill == UiFill::Blur ? !(q.opacity > 0)
                                                : std::all_of(std::begin(q.colors), std::end(q.colors),
                                                              [](const Color& c) { return !(c.a > 0); });
  if (invisible) return;
  if (glm::length(q.corners[1] - q.corners[0]) <= 0 || glm::length(q.corners[3] - q.corners[0]) <= 0) return;
  const Vector2 outer = glm::max(q.size, Vector2(1e-3F)) * 0.5F + Vector2(MarginOf(q));
  // Pixels that show nothing cost as much as the rest, so a hollow quad is drawn as the four strips round its hole:
  // an outline's inside, or what a later quad hides.
  const Vector4 hole = q.border > 0 ? OutlineHole(q) : q.hole;
  constexpr float kWorthIt = 8;  // px: a smaller hole saves less than the three extra quads cost
  const Vector2 lo = glm::max(Vector2(hole.x, hole.y), -outer);
  const Vector2 hi = glm::min(Vector2(hole.z, hole.w), outer);
  if (hi.x - lo.x < kWorthIt || hi.y - lo.y < kWorthIt) {
    AddPart(q, -outer, outer);
  } else {
    AddPart(q, -outer, {outer.x, lo.y});
    AddPart(q, {-outer.x, hi.y}, outer);
    AddPart(q, {-outer.x, lo.y}, {lo.x, hi.y});
    AddPart(q, {hi.x, lo.y}, {outer.x, hi.y});
  }
}

void UiBatch::AddPart(const UiQuad& q, Vector2 lo, Vector2 hi) {
  const Vector2 ax = q.corners[1] - q.corners[0];
  const Vector2 ay = q.corners[3] - q.corners[0];
  const float lx = glm::length(ax);
  const float ly = glm::length(ay);
  const Vector2 ex = ax / lx;
  const Vector2 ey = ay / ly;
  // The shape's size is in unrotated pixels; the quad may be scaled on screen, so map margins through that scale.
  const Vector2 shape = glm::max(q.size, Vector2(1e-3F));
  const Vector2 pxPerLocal{lx / shape.x, ly / shape.y};
  const Vector2 halfShape = shape * 0.5F;
  const float margin = MarginOf(q);
  const Vector2 uvSpan{q.uv.z - q.uv.x, q.uv.w - q.uv.y};
  const Vector2 outer = halfShape + Vector2(margin);

  // The quad's corners widened by the margin; a part's corners lie between them.
  const Vector2 signs[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  Vector2 widened[4];
  for (int i = 0; i < 4; ++i) {
    widened[i] = q.corners[i] + ex * (signs[i].x * margin * pxPerLocal.x) + ey * (signs[i].y * margin * pxPerLocal.y);
  }
  const auto between = [](const auto* corners, Vector2 t) {
    return glm::mix(glm::mix(corners[0], corners[1], t.x), glm::mix(corners[3], corners[2], t.x), t.y);
  };
  Vector4 colors[4];
  for (int i = 0; i < 4; ++i) colors[i] = q.colors[i].ToVector();
  const Vector2 ends[2] = {lo, hi};
  for (int i = 0; i < 4; ++i) {
    Vertex v;
    v.local = {ends[signs[i].x > 0 ? 1 : 0].x, ends[signs[i].y > 0 ? 1 : 0].y};
    v.position = between(widened, (v.local + outer) / (2.0F * outer));
    const Vector2 t = (v.local / shape) + Vector2(0.5F);  // 0..1 over the shape, beyond it in the margin
    v.uv = {q.uv.x + uvSpan.x * t.x, q.uv.y + uvSpan.y * t.y};
    v.color = between(colors, glm::clamp(t, Vector2(0), Vector2(1)));
    v.shape = {halfShape.x, halfShape.y, q.radius, q.softness};
    v.extra = {q.border, static_cast<float>(q.fill), SweepEnd(q.radialFill), q.opacity};
    v.clip = q.clip;
    _vertices.push_back(v);
  }

  // Solid quads and glyphs read no image, so they join whatever run is open.
  const bool textured = q.fill == UiFill::Texture || q.fill == UiFill::Blur;
  const std::uint32_t texture = q.fill == UiFill::Blur ? kBlurredFrame : q.texture;
  if (_runs.empty() || (textured && _runs.back().texture != texture)) {
    _runs.push_back({textured ? texture : (_runs.empty() ? 0 : _runs.back().texture), quadCount() - 1, 0});
  }
  ++_runs.back().quadCount;
}

void UiBatch::SetGlyphAtlas(int width, int height, const std::uint8_t* pixels, std::uint64_t version) {
  _atlasWidth = width;
  _atlasHeight = height;
  _atlasPixels = pixels;
  _atlasVersion = version;
}

void UiBatch::EnsureGl() {
  if (_program) return;
  GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader);
  GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
  _program = glCreateProgram();
  glAttachShader(_program, vs);
  glAttachShader(_program, fs);
  glLinkProgram(_program);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(_program, GL_LINK_STATUS, &ok);
  if (!ok) throw std::runtime_error("UI shader did not link");
  _uTarget = glGetUniformLocation(_program, "u_target");
  _uImage = glGetUniformLocation(_program, "u_image");
  _uAtlas = glGetUniformLocation(_program, "u_atlas");

  glGenVertexArrays(1, &_vao);
  glGenBuffers(1, &_vbo);
  glGenBuffers(1, &_ibo);
  glBindVertexArray(_vao);
  glBindBuffer(GL_ARRAY_BUFFER, _vbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
  struct Attribute {
    int size;
    std::size_t offset;
  };
  const Attribute attributes[] = {{2, offsetof(Vertex, position)}, {2, offsetof(Vertex, local)},
                                  {2, offsetof(Vertex, uv)},       {4, offsetof(Vertex, color)},
                                  {4, offsetof(Vertex, shape)},    {4, offsetof(Vertex, extra)},
                                  {4, offsetof(Vertex, clip)}};
  for (GLuint i = 0; i < 7; ++i) {
    glEnableVertexAttribArray(i);
    glVertexAttribPointer(i, attributes[i].size, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(attributes[i].offset));
  }
  glBindVertexArray(0);

  // Samplers that nothing else is bound to still need a complete texture.
  const std::uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &_whiteTexture);
  glBindTexture(GL_TEXTURE_2D, _whiteTexture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glGenTextures(1, &_atlasTexture);
}

void UiBatch::Flush() {
  _drawCalls = 0;
  if (_vertices.empty()) return;
  EnsureGl();

  glBindVertexArray(_vao);
  glBindBuffer(GL_ARRAY_BUFFER, _vbo);
  const std::size_t bytes = _vertices.size() * sizeof(Vertex);
  if (bytes > _vboBytes) {
    _vboBytes = bytes * 2;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vboBytes), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), _vertices.data());
  if (quadCount() > _iboQuads) {
    _iboQuads = quadCount() * 2;
    std::vector<std::uint32_t> indices;
    indices.reserve(_iboQuads * 6);
    for (std::uint32_t i = 0; i < _iboQuads; ++i) {
      const std::uint32_t b = i * 4;
      indices.insert(indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
  }

  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, _atlasPixels ? _atlasTexture : _whiteTexture);
  if (_atlasPixels && _atlasVersion != _uploadedAtlasVersion) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, _atlasWidth, _atlasHeight, 0, GL_RED, GL_UNSIGNED_BYTE, _atlasPixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    _uploadedAtlasVersion = _atlasVersion;
  }

  glUseProgram(_program);
  glUniform2f(_uTarget, _target.x, _target.y);
  glUniform1i(_uImage, 0);
  glUniform1i(_uAtlas, 1);
  glViewport(0, 0, static_cast<GLsizei>(_target.x), static_cast<GLsizei>(_target.y));
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  glActiveTexture(GL_TEXTURE0);
  for (const Run& run : _runs) {
    const std::uint32_t texture = run.texture == kBlurredFrame ? _blurTexture : run.texture;
    glBindTexture(GL_TEXTURE_2D, texture ? texture : _whiteTexture);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.quadCount * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(run.firstQuad * 6 * sizeof(std::uint32_t)));
    ++_drawCalls;
  }
  glBindVertexArray(0);
  glUseProgram(0);
}

}  // namespace engine
