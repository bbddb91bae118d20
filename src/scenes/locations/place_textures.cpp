#include "scenes/locations/place_textures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "scenes/locations/location_description.h"

namespace Scenes::Locations {

namespace {

std::uint32_t Hash(int x, int y, int seed = 0) {
  auto h = static_cast<std::uint32_t>(x) * 374761393U + static_cast<std::uint32_t>(y) * 668265263U +
           static_cast<std::uint32_t>(seed) * 2246822519U;
  h = (h ^ (h >> 13)) * 1274126177U;
  return h ^ (h >> 16);
}

float Random01(int x, int y, int seed = 0) {
  return static_cast<float>(Hash(x, y, seed) & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(engine::Clamp01(v) * 255.0F)); }

float Smooth(float t) {
  t = engine::Clamp01(t);
  return t * t * (3 - 2 * t);
}

/// Value noise repeating every `px` cells along x and `py` along y (0: never); `seed` gives another field.
float Noise(float x, float y, int px, int py, int seed = 0) {
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float sx = Smooth(x - static_cast<float>(x0)), sy = Smooth(y - static_cast<float>(y0));
  const auto wrap = [](int v, int period) { return period > 0 ? ((v % period) + period) % period : v; };
  const auto at = [&](int ix, int iy) { return Random01(wrap(ix, px), wrap(iy, py), seed); };
  const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
  const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
  return top + (bottom - top) * sy;
}

/// Noise over a texture of `w` by `h` pixels in cells of `cell` pixels, seamless at its edges (cell divides w, h).
float TileNoise(int x, int y, int w, int h, int cell, int seed = 0) {
  const auto c = static_cast<float>(cell);
  return Noise((static_cast<float>(x) + 0.5F) / c, (static_cast<float>(y) + 0.5F) / c, w / cell, h / cell, seed);
}

/// Octaves of TileNoise from `cell` pixels down, each half the size and weight; about 0..1.
float TileFbm(int x, int y, int w, int h, int cell, int octaves, int seed = 0) {
  float sum = 0, weight = 0.5F, total = 0;
  for (int o = 0; o < octaves && cell >= 1; ++o, cell /= 2, weight *= 0.5F) {
    sum += weight * TileNoise(x, y, w, h, cell, seed + o);
    total += weight;
  }
  return sum / total;
}

struct Canvas {
  int width, height;
  std::vector<std::uint8_t> pixels;
  Canvas(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w * h * 4), 255) {}
  std::size_t At(int x, int y) const { return (static_cast<std::size_t>(y) * width + x) * 4; }
  void Set(int x, int y, const engine::Color& c) {
    const auto i = At(x, y);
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
engine::Color Mixed(const engine::Color& a, const engine::Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

/// Dark hairlines wandering over a `w` by `h` mask (wrapping at its edges): each crack is a random walk of
/// `steps` pixels from a random start, mostly along `heading` (radians, 0 = +y).
void Cracks(std::vector<float>& mask, int w, int h, int count, int steps, float heading, int seed) {
  for (int c = 0; c < count; ++c) {
    float x = Random01(c, 1, seed) * static_cast<float>(w), y = Random01(c, 2, seed) * static_cast<float>(h);
    float a = heading + (Random01(c, 3, seed) - 0.5F) * 0.8F;
    for (int s = 0; s < steps; ++s) {
      a += (Random01(c, s + 10, seed) - 0.5F) * 0.35F;
      x += std::sin(a);
      y += std::cos(a);
      const int ix = ((static_cast<int>(std::floor(x)) % w) + w) % w,
                iy = ((static_cast<int>(std::floor(y)) % h) + h) % h;
      float& m = mask[static_cast<std::size_t>(iy) * w + ix];
      m = std::max(m, 0.55F + 0.45F * Random01(s, c, seed + 7));
      if (Random01(s, c, seed + 3) < 0.02F) a = heading + (Random01(s, c, seed + 5) - 0.5F) * 1.6F;  // a kink
    }
  }
}

/// Rectangular patches of newer asphalt, in pixel units of a road texture: darker faces with a seam.
struct Patch {
  int x0, x1, y0, y1;
  float tone;
};

std::vector<Patch> Patches(int w, int h, float roadWidth) {
  std::vector<Patch> patches;
  constexpr int kCount = 3;
  for (int i = 0; i < kCount; ++i) {
    const bool wholeWidth = Random01(i, 1, 91) < 0.35F;
    const bool leftLane = Random01(i, 2, 91) < 0.5F;
    const float lengthM = 2.5F + 7.0F * Random01(i, 3, 91);
    const int length = static_cast<int>(lengthM / kRoadTextureLength * static_cast<float>(h));
    const int y0 = static_cast<int>(Random01(i, 4, 91) * static_cast<float>(h - length - 1));
    const float inset = 0.7F / roadWidth;  // clear of the edge lines
    float u0 = wholeWidth ? inset : (leftLane ? inset : 0.5F + 0.05F);
    float u1 = wholeWidth ? 1 - inset : (leftLane ? 0.5F - 0.05F : 1 - inset);
    if (!wholeWidth) {
      const float narrow = 0.35F * Random01(i, 5, 91) * (u1 - u0);
      (leftLane ? u0 : u1) += leftLane ? narrow : -narrow;
    }
    patches.push_back({static_cast<int>(u0 * static_cast<float>(w)), static_cast<int>(u1 * static_cast<float>(w)), y0,
                       y0 + length, 0.8F + 0.1F * Random01(i, 6, 91)});
  }
  return patches;
}

}  // namespace

float ValueNoise(float x, float y, int period) { return Noise(x, y, period, period); }

std::shared_ptr<engine::Texture> RoadTexture(const PlacePalette& palette, float roadWidth, bool centreLine) {
  constexpr int kWidth = 256, kHeight = 512;  // the road is seen along its length, so v needs fewer texels
  Canvas canvas(kWidth, kHeight);
  const float metresPerPixelU = roadWidth / kWidth;
  const float metresPerPixelV = kRoadTextureLength / kHeight;
  constexpr float kEdgeInset = 0.35F, kLineWidth = 0.16F, kDash = 4.0F, kDashPeriod = 12.0F;  // m
  std::vector<float> cracks(static_cast<std::size_t>(kWidth * kHeight), 0);
  Cracks(cracks, kWidth, kHeight, 3, 200, 0, 17);      // along the road
  Cracks(cracks, kWidth, kHeight, 3, 110, 1.57F, 29);  // across it
  const std::vector<Patch> patches = Patches(kWidth, kHeight, roadWidth);
  for (int y = 0; y < kHeight; ++y) {
    const float along = (static_cast<float>(y) + 0.5F) * metresPerPixelV;
    for (int x = 0; x < kWidth; ++x) {
      const float across = (static_cast<float>(x) + 0.5F) * metresPerPixelU;
      const float fromEdge = std::min(across, roadWidth - across);
      const float fromCentre = std::abs(across - roadWidth / 2);
      // Aggregate: a fine speckle with a few pale stones, over a mottle and broad faint patches.
      const float speckle = Random01(x, y);
      const float mottle = TileNoise(x, y, kWidth, kHeight, 4);
      const float broad = TileFbm(x, y, kWidth, kHeight, 64, 2, 5);
      float k = 0.78F + 0.28F * broad + 0.1F * (mottle - 0.5F) + 0.12F * (speckle - 0.5F);
      if (speckle > 0.965F) k += 0.14F;
      // Where tyres run the asphalt is polished darker; the edges gather grime and dust.
      for (float lane : {0.25F, 0.75F}) {
        for (float track : {-0.8F, 0.8F}) {
          const float d = std::abs(across - lane * roadWidth - track);
          k *= 1 - 0.07F * (1 - Smooth(d / 0.55F));
        }
      }
      k *= 0.86F + 0.14F * Smooth((fromEdge - 0.1F) / 0.7F);
      if (fromEdge < 0.45F && TileNoise(x, y, kWidth, kHeight, 8, 41) > 0.62F) k *= 1.12F;
      for (const Patch& p : patches) {
        if (x < p.x0 || x > p.x1 || y < p.y0 || y > p.y1) continue;
        const bool seam = x == p.x0 || x == p.x1 || y == p.y0 || y == p.y1;
        k *= seam ? 0.62F : p.tone;
      }
      k *= 1 - 0.32F * cracks[static_cast<std::size_t>(y) * kWidth + x];
      engine::Color c = Scaled(palette.asphalt, k);
      // Markings, worn through where the paint has gone and where the tyres cross them.
      const bool edge = fromEdge > kEdgeInset && fromEdge < kEdgeInset + kLineWidth;
      const bool dash = centreLine && fromCentre < kLineWidth * 0.5F && std::fmod(along, kDashPeriod) < kDash;
      if (edge || dash) {
        const float wear = TileNoise(x, y, kWidth, kHeight, 8, 61) * 0.7F + 0.3F * speckle;
        const float paint = wear < 0.3F ? 0.35F : 0.92F;
        c = Mixed(c, Scaled(edge ? palette.marking : palette.centreMarking, 0.9F + 0.1F * mottle), paint);
      }
      canvas.Set(x, y, c);
    }
  }
  return canvas.Make("Road");
}

std::shared_ptr<engine::Texture> YardTexture(const PlacePalette& palette) {
  constexpr int kSize = 512, kSlab = 128;  // a slab 6 m a side
  constexpr float kMetresPerPixel = kYardTextureLength / kSize;
  Canvas canvas(kSize, kSize);
  std::vector<float> cracks(static_cast<std::size_t>(kSize * kSize), 0);
  Cracks(cracks, kSize, kSize, 6, 140, 0.7F, 71);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const int sx = x / kSlab, sy = y / kSlab, jx = x % kSlab, jy = y % kSlab;
      // Each slab was poured on its own day: its own tone, a little warm or cool.
      const float tone = 0.86F + 0.2F * Random01(sx, sy, 13);
      const float warm = (Random01(sx, sy, 19) - 0.5F) * 0.06F;
      const float mottle = TileFbm(x, y, kSize, kSize, 32, 3, 3);
      float k = tone * (0.84F + 0.3F * mottle) + 0.08F * (Random01(x, y) - 0.5F);
      // Joints: a dark line with worn, lighter lips.
      const int joint = std::min(std::min(jx, kSlab - 1 - jx), std::min(jy, kSlab - 1 - jy));
      if (joint == 0)
        k *= 0.45F;
      else if (joint < 3)
        k *= 0.93F + 0.04F * static_cast<float>(joint);
      // Oil and rust: dark blots where a slow noise peaks, and tyre grime in streaks.
      const float oil = TileNoise(x, y, kSize, kSize, 64, 23) * 0.75F + 0.25F * TileNoise(x, y, kSize, kSize, 8, 29);
      k *= 1 - 0.3F * Smooth((oil - 0.68F) / 0.12F);
      k *= 1 - 0.5F * cracks[static_cast<std::size_t>(y) * kSize + x];
      engine::Color c = Scaled(palette.concrete, k);
      c.r *= 1 + warm;
      c.b *= 1 - warm;
      // A painted bay line across each repeat, worn by the traffic, and its end ticks.
      const float v = (static_cast<float>(y) + 0.5F) * kMetresPerPixel;
      const float u = (static_cast<float>(x) + 0.5F) * kMetresPerPixel;
      const bool line = std::abs(v - 9.0F) < 0.08F;
      const bool tick = std::abs(std::fmod(u + 1.5F, 6.0F) - 1.5F) < 0.08F && v > 9.0F && v < 11.5F;
      if (line || tick) {
        const float wear = TileNoise(x, y, kSize, kSize, 16, 37) * 0.7F + 0.3F * Random01(x, y, 2);
        c = Mixed(c, Scaled(palette.centreMarking, 0.8F + 0.2F * mottle), wear < 0.32F ? 0.25F : 0.85F);
      }
      canvas.Set(x, y, c);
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
      const float grain = 0.9F + 0.12F * TileNoise(x, y, kSize, kSize, 32) + 0.08F * (Random01(x, y) - 0.5F);
      // Darker, polished asphalt, a ring at three radii and a wide edge band.
      engine::Color colour = Scaled(palette.asphalt, 0.82F * grain);
      for (float ring : {0.35F, 0.62F, 0.88F}) {
        if (std::abs(r - ring) < 0.006F) colour = palette.marking;
      }
      if (r > 0.965F) colour = Scaled(palette.kerbA, 0.95F + 0.05F * grain);
      canvas.Set(x, y, colour);
    }
  }
  return canvas.Make("Skid pad", engine::TextureWrap::Clamp);
}

std::shared_ptr<engine::Texture> KerbTexture(const PlacePalette& palette) {
  constexpr int kWidth = 32, kHeight = 128;
  Canvas canvas(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const float u = (static_cast<float>(x) + 0.5F) / kWidth;
      const engine::Color paint = y < kHeight / 2 ? palette.kerbA : palette.kerbB;
      // Rubber and grime darken the edges; the paint is worn thin here and there.
      const float edge = std::min(u, 1 - u);
      const float wear = TileNoise(x, y, kWidth, kHeight, 8, 9);
      float k = (0.95F + 0.05F * Random01(x, y, 5)) * (0.74F + 0.26F * Smooth(edge / 0.22F));
      k *= 1 - 0.16F * Smooth((wear - 0.6F) / 0.15F);
      canvas.Set(x, y, Scaled(paint, k));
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

namespace {

/// Rock: lumpy faces split by dark crevices (`crack`, 0..1).
float RockGrain(int x, int y, int size, float crack) {
  const float body = TileFbm(x, y, size, size, 64, 5, 101);
  return (0.34F + 0.4F * body + 0.05F * (Random01(x, y, 3) - 0.5F)) * (1 - 0.4F * crack);
}

/// Grass: a dense speckle of blades over clumps.
float GrassGrain(int x, int y, int size) {
  const float blades = Random01(x, y, 7);
  const float tufts = TileNoise(x, y, size, size, 4, 121);
  const float clumps = TileNoise(x, y, size, size, 32, 131);
  return 0.5F + 0.2F * (blades - 0.5F) + 0.18F * (tufts - 0.5F) + 0.2F * (clumps - 0.5F);
}

/// Gravel: stones of many sizes and tones, lit from one side, in dark grit.
float GravelGrain(int x, int y, int size) {
  constexpr int kCell = 8;
  const int cells = size / kCell;
  const int cx = x / kCell, cy = y / kCell;
  float best = 1e9F, tone = 0, lit = 0;
  for (int j = -1; j <= 1; ++j) {
    for (int i = -1; i <= 1; ++i) {
      const int gx = ((cx + i) % cells + cells) % cells, gy = ((cy + j) % cells + cells) % cells;
      const float px = static_cast<float>((cx + i) * kCell) + Random01(gx, gy, 141) * kCell;
      const float py = static_cast<float>((cy + j) * kCell) + Random01(gx, gy, 151) * kCell;
      const float radius = 2.5F + 3.5F * Random01(gx, gy, 161);
      const float dx = static_cast<float>(x) + 0.5F - px, dy = static_cast<float>(y) + 0.5F - py;
      const float d = std::sqrt(dx * dx + dy * dy) / radius;
      if (d < best) {
        best = d;
        tone = Random01(gx, gy, 171);
        lit = (-dx - dy) / (radius * 1.41F);
      }
    }
  }
  if (best > 1) return 0.36F + 0.08F * Random01(x, y, 11);
  return 0.44F + 0.16F * tone + 0.08F * lit * (1 - best);
}

/// Sand or dirt: a fine grain, wind ripples and a soft mottle.
float SandGrain(int x, int y, int size) {
  const float warp = TileNoise(x, y, size, size, 32, 181);
  const float ripple = std::sin((static_cast<float>(y) + 14 * warp) * 2 * engine::kPi / 10.667F);
  const float mottle = TileNoise(x, y, size, size, 16, 191);
  return 0.5F + 0.06F * ripple + 0.16F * (mottle - 0.5F) + 0.12F * (Random01(x, y, 13) - 0.5F);
}

}  // namespace

std::shared_ptr<engine::Texture> GroundTexture() {
  constexpr int kSize = 256;
  Canvas canvas(kSize, kSize);
  std::vector<float> cracks(static_cast<std::size_t>(kSize * kSize), 0);
  Cracks(cracks, kSize, kSize, 4, 200, 0.4F, 201);
  Cracks(cracks, kSize, kSize, 3, 120, 2.0F, 211);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const float crack = cracks[static_cast<std::size_t>(y) * kSize + x];
      canvas.Set(
          x, y,
          {RockGrain(x, y, kSize, crack), GrassGrain(x, y, kSize), GravelGrain(x, y, kSize), SandGrain(x, y, kSize)});
    }
  }
  return canvas.Make("Ground grain");
}

}  // namespace Scenes::Locations
