#pragma once
/// An RGBA8 image on the GPU, made from pixels in code (nothing is loaded from image files). The pixel copy kept
/// here is what Update sends; rows run bottom to top as in GL.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace engine {

enum class TextureFilter { Point, Bilinear, Trilinear };
enum class TextureWrap { Repeat, Clamp };

class Texture {
 public:
  /// A texture of width × height pixels, each four bytes (r, g, b, a); `pixels` may be empty (black, transparent).
  Texture(int width, int height, std::vector<std::uint8_t> pixels = {}, TextureFilter filter = TextureFilter::Trilinear,
          TextureWrap wrap = TextureWrap::Repeat);
  /// Wraps a GL texture that the renderer owns (render targets); not updatable from pixels.
  static std::shared_ptr<Texture> Wrap(unsigned glId, int width, int height);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  std::string name;
  int width() const { return _width; }
  int height() const { return _height; }
  TextureFilter filter() const { return _filter; }
  TextureWrap wrap() const { return _wrap; }

  std::vector<std::uint8_t>& pixels() { return _pixels; }
  const std::vector<std::uint8_t>& pixels() const { return _pixels; }
  void SetPixel(int x, int y, const Color& c);
  Color GetPixel(int x, int y) const;
  /// Replaces the pixels (and the size) and uploads them at the next use.
  void SetPixels(int width, int height, std::vector<std::uint8_t> pixels);
  /// Marks the pixel copy as changed; uploaded at the next use.
  void Update() { ++_version; }

  /// The GL texture name, uploading first if needed. Needs a current GL context.
  unsigned glId();

 private:
  Texture() = default;
  int _width = 0;
  int _height = 0;
  TextureFilter _filter = TextureFilter::Trilinear;
  TextureWrap _wrap = TextureWrap::Repeat;
  std::vector<std::uint8_t> _pixels;
  std::uint64_t _version = 1;
  std::uint64_t _uploaded = 0;
  unsigned _glId = 0;
  bool _owned = true;
  std::weak_ptr<int> _context;
  bool _contextKnown = false;
  bool _hasMips = false;
};

}  // namespace engine
