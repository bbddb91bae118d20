#include "scenes/locations/place_textures.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "scenes/locations/location_description.h"

namespace Scenes::Locations {

namespace {

std::uint32_t Hash(int x, int y) {
  auto h = static_cast<std::uint32_t>(x) * 374761393U + static_cast<std::uint32_t>(y) * 668265263U;
  h = (h ^ (h >> 13)) * 1274126177U;
  return h ^ (h >> 16);
}

float Random01(int x, int y) { return static_cast<float>(Hash(x, y) & 0xFFFFFF) / static_cast<float>(0xFFFFFF); }

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(engine::Clamp01(v) * 255.0F)); }

struct Canvas {
  int width, height;
  std::vector<std::uint8_t> pixels;
  Canvas(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w * h * 4), 255) {}
  void Set(int x, int y, const engine::Color& c) {
    const auto i = (static_cast<std::size_t>(y) * width + x) * 4;
    pixels[i] = Byte(c.r);
    pixels[i + 1] = Byte(c.g);
    pixels[i + 2] = Byte(c.b);
    pixels[i + 3] = Byte(c.a);
  }
  std::shared_ptr<engine::Texture> Make(const char* name, engine::TextureWrap wrap = engine::TextureWrap::Repeat) {
    auto t =
        std::make_shared<engine::Texture>(width, height, std::move(pixels), engine::TextureFilter::Trilinear, wrap);
    t->name = name;
    return t;
  }
};

engine::Color Scaled(const engine::Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

/// Asphalt grain: fine speckle over broad, faint patches.
float Grain(int x, int y, int period) {
  const float broad = ValueNoise(static_cast<float>(x) / 32.0F, static_cast<float>(y) / 32.0F, period / 32);
  const float fine = Random01(x, y);
  return 0.9F + 0.12F * broad + 0.08F * (fine - 0.5F);
}

}  // namespace

float ValueNoise(float x, float y, int period) {
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
  const auto wrap = [period](int v) { return period > 0 ? ((v % period) + period) % period : v; };
  const auto at = [&](int ix, int iy) { return Random01(wrap(ix), wrap(iy)); };
  const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
  const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
  return top + (bottom - top) * sy;
}

std::shared_ptr<engine::Texture> RoadTexture(const PlacePalette& palette, float roadWidth, bool centreLine) {
  constexpr int kSize = 256;
  Canvas canvas(kSize, kSize);
  const float metresPerPixelU = roadWidth / kSize;
  const float metresPerPixelV = kRoadTextureLength / kSize;
  constexpr float kEdgeInset = 0.35F, kLineWidth = 0.16F, kDash = 4.0F;  // m
  for (int y = 0; y < kSize; ++y) {
    const float along = (static_cast<float>(y) + 0.5F) * metresPerPixelV;
    for (int x = 0; x < kSize; ++x) {
      const float across = (static_cast<float>(x) + 0.5F) * metresPerPixelU;
      const float fromEdge = std::min(across, roadWidth - across);
      const float fromCentre = std::abs(across - roadWidth / 2);
      const float grain = Grain(x, y, kSize);
      engine::Color c = Scaled(palette.asphalt, grain);
      // Where tyres run the asphalt is darker and smoother.
      for (float lane : {0.25F, 0.75F}) {
        const float d = std::abs(across / roadWidth - lane) * roadWidth;
        if (d < 1.6F) c = Scaled(c, 0.93F + 0.07F * d / 1.6F);
      }
      const bool edge = fromEdge > kEdgeInset && fromEdge < kEdgeInset + kLineWidth;
      const bool dash = centreLine && fromCentre < kLineWidth * 0.5F && along < kDash;
      if (edge) c = Scaled(palette.marking, 0.94F + 0.06F * grain);
      if (dash) c = Scaled(palette.centreMarking, 0.94F + 0.06F * grain);
      canvas.Set(x, y, c);
    }
  }
  return canvas.Make("Road");
}

std::shared_ptr<engine::Texture> YardTexture(const PlacePalette& palette) {
  constexpr int kSize = 256;
  Canvas canvas(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Joints between slabs every quarter of the texture.
      const bool joint = (x % 64) < 1 || (y % 64) < 1;
      canvas.Set(x, y, Scaled(palette.asphalt, Grain(x, y, kSize) * (joint ? 0.78F : 1.0F)));
    }
  }
  return canvas.Make("Yard");
}

std::shared_ptr<engine::Texture> SkidPadTexture(const PlacePalette& palette) {
  constexpr int kSize = 512;
  Canvas canvas(kSize, kSize);
  const float c = kSize / 2.0F;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const float r = std::hypot(static_cast<float>(x) + 0.5F - c, static_cast<float>(y) + 0.5F - c) / c;
      // Darker, polished asphalt, a ring at three radii and a wide edge band.
      engine::Color colour = Scaled(palette.asphalt, 0.82F * Grain(x, y, kSize));
      for (float ring : {0.35F, 0.62F, 0.88F}) {
        if (std::abs(r - ring) < 0.006F) colour = palette.marking;
      }
      if (r > 0.965F) colour = Scaled(palette.kerbA, 0.95F + 0.05F * Grain(x, y, kSize));
      canvas.Set(x, y, colour);
    }
  }
  return canvas.Make("Skid pad", engine::TextureWrap::Clamp);
}

std::shared_ptr<engine::Texture> KerbTexture(const PlacePalette& palette) {
  constexpr int kWidth = 8, kHeight = 64;
  Canvas canvas(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      canvas.Set(x, y, y < kHeight / 2 ? palette.kerbA : palette.kerbB);
    }
  }
  return canvas.Make("Kerb");
}

std::shared_ptr<engine::Texture> RibTexture() {
  constexpr int kWidth = 64, kHeight = 4;
  Canvas canvas(kWidth, kHeight);
  for (int x = 0; x < kWidth; ++x) {
    // A ridge every eighth of the texture: bright on one flank, shaded on the other.
    const float phase = static_cast<float>(x % 8) / 8.0F;
    const float shade = 0.78F + 0.22F * std::sin(phase * 2 * engine::kPi);
    for (int y = 0; y < kHeight; ++y) canvas.Set(x, y, {shade, shade, shade, 1});
  }
  return canvas.Make("Ribs");
}

std::shared_ptr<engine::Texture> DetailTexture() {
  constexpr int kSize = 128;
  Canvas canvas(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const float n = 0.6F * ValueNoise(x / 8.0F, y / 8.0F, kSize / 8) + 0.4F * Random01(x, y);
      const float v = 0.5F * (0.86F + 0.28F * n);
      canvas.Set(x, y, {v, v, v, 1});
    }
  }
  return canvas.Make("Detail");
}

}  // namespace Scenes::Locations
