/*
 * Keeps an image as CPU pixels and sends it to GL only when glId is asked for the name. SetPixels
 * and Update raise a version counter, which glId compares with the last uploaded version to see
 * whether the GL copy is stale. Wrapped textures bypass this and just pass on a name owned
 * elsewhere.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

#include "engine/render/gpu_context.h"
#include "engine/render/gpu_resources.h"

namespace engine {

Texture::Texture(int width, int height, std::vector<std::uint8_t> pixels, TextureFilter filter, TextureWrap wrap)
    : _filter(filter), _wrap(wrap) {
  SetPixels(width, height, std::move(pixels));
}

std::shared_ptr<Texture> Texture::Wrap(unsigned glId, int width, int height) {
  std::shared_ptr<Texture> t(new Texture());
  t->_glId = glId;
  t->_width = width;
  t->_height = height;
  t->_owned = false;
  t->_uploaded = t->_version;
  t->_filter = TextureFilter::Bilinear;
  t->_wrap = TextureWrap::Clamp;
  return t;
}

Texture::~Texture() {
  // A texture name dies with its context and a later context may reuse the number, so nothing is
  // deleted once the known context has expired.
  if (_owned && _glId != 0 && (!_contextKnown || !_context.expired())) glDeleteTextures(1, &_glId);
}

void Texture::SetPixels(int width, int height, std::vector<std::uint8_t> pixels) {
  _width = std::max(width, 1);
  _height = std::max(height, 1);
  // Four bytes a pixel: 2 × 2 needs 16, so a shorter vector is padded with zeros and a longer one
  // cut.
  pixels.resize(static_cast<std::size_t>(_width) * _height * 4, 0);
  _pixels = std::move(pixels);
  ++_version;
}

// Changes the CPU copy alone; call Update afterwards or glId keeps the old upload. A channel of
// 0.5 is stored as 128.
void Texture::SetPixel(int x, int y, const Color& c) {
  if (x < 0 || y < 0 || x >= _width || y >= _height || _pixels.empty()) return;
  std::uint8_t* p = &_pixels[(static_cast<std::size_t>(y) * _width + x) * 4];
  const float channels[4] = {c.r, c.g, c.b, c.a};
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(std::lround(Clamp01(channels[i]) * 255));
}

Color Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= _width || y >= _height || _pixels.empty()) return {0, 0, 0, 0};
  const std::uint8_t* p = &_pixels[(static_cast<std::size_t>(y) * _width + x) * 4];
  return {p[0] / 255.0F, p[1] / 255.0F, p[2] / 255.0F, p[3] / 255.0F};
}

unsigned Texture::glId() {
  if (!_owned) return _glId;
  if (_glId != 0 && _contextKnown && _context.expired()) _glId = 0;  // made under a context that has gone
  if (_glId != 0 && _uploaded == _version) return _glId;
  if (_glId == 0) {
    glGenTextures(1, &_glId);
    _context = render_detail::CurrentContext();
    _contextKnown = !_context.expired();
  }
  // An upload leaves the texture bound to the active unit; the early returns above bind nothing,
  // so callers must bind it themselves.
  glBindTexture(GL_TEXTURE_2D, _glId);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, _pixels.data());
  _hasMips = _filter == TextureFilter::Trilinear;
  if (_hasMips) glGenerateMipmap(GL_TEXTURE_2D);
  const GLint mag = _filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
  const GLint min = _hasMips ? GL_LINEAR_MIPMAP_LINEAR : mag;
  SetTextureSampling(min, mag, _wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  _uploaded = _version;
  return _glId;
}

}  // namespace engine
