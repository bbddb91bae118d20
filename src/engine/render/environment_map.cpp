/*
 * Builds a cube map of the light arriving from each direction, in levels that get smaller and
 * blurrier, and serves it to the CPU through Sample and to GL through glId. FromRadiance evaluates
 * a function for level 0 and derives each further level from the one before; FromSky only supplies
 * such a function. The levels stay in memory, so the texture can be made on first use and made
 * again once its context is gone. Face order and texel layout are shared by the builders, Sample
 * and the upload, and must change together.
 */
#include "engine/render/environment_map.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

#include "engine/render/gpu_context.h"
#include "engine/render/render_settings.h"

namespace engine {

namespace {

constexpr int kFaces = 6;

/// Where a texel sits in a level's array; TexelIndex(kFaces, 0, 0, size) is the level's length.
std::size_t TexelIndex(int face, int row, int column, int size) {
  // With size 4, face 1, row 2, column 3 is at (1 * 4 + 2) * 4 + 3 = 27.
  const auto s = static_cast<std::size_t>(size);
  return (static_cast<std::size_t>(face) * s + static_cast<std::size_t>(row)) * s + static_cast<std::size_t>(column);
}

/// The direction through a point of a face, in GL's cube map layout; sc and tc run from -1 to 1.
Vector3 FaceDirection(int face, float sc, float tc) {
  // Sample holds the inverse of this table; changing one alone would make it read the wrong
  // texels.
  switch (face) {
    case 0:
      return {1, -tc, -sc};
    case 1:
      return {-1, -tc, sc};
    case 2:
      return {sc, 1, tc};
    case 3:
      return {sc, -1, -tc};
    case 4:
      return {sc, -tc, 1};
    default:
      return {-sc, -tc, -1};
  }
}

/// A texel's centre as a unit direction, and the solid angle it covers (steradians).
struct Texel {
  Vector3 direction;
  float solidAngle;
};

// Lists texels in TexelIndex order, which lets Blur use one index for both a texel's direction and
// its light.
std::vector<Texel> Texels(int size) {
  std::vector<Texel> texels;
  texels.reserve(TexelIndex(kFaces, 0, 0, size));
  const float step = 2.0F / static_cast<float>(size);
  for (int face = 0; face < kFaces; ++face) {
    for (int row = 0; row < size; ++row) {
      for (int column = 0; column < size; ++column) {
        const float sc = -1 + (static_cast<float>(column) + 0.5F) * step;
        const float tc = -1 + (static_cast<float>(row) + 0.5F) * step;
        // The squared distance from the cube's centre to the texel. Solid angle is area over
        // distance squared, times the cosine of the tilt, 1 / distance, hence the power 3/2. At
        // size 2 each texel has r2 1.5 and covers about 0.54.
        const float r2 = 1 + sc * sc + tc * tc;
        texels.push_back({glm::normalize(FaceDirection(face, sc, tc)), step * step / (r2 * std::sqrt(r2))});
      }
    }
  }
  return texels;
}

/// Halves a level's size, each texel the mean of the four it covers.
std::vector<Vector3> Downsample(const std::vector<Vector3>& level, int size) {
  // Expects an even size; an odd one would leave out the last row and column.
  const int half = size / 2;
  std::vector<Vector3> out(TexelIndex(kFaces, 0, 0, half));
  for (int face = 0; face < kFaces; ++face) {
    for (int row = 0; row < half; ++row) {
      for (int column = 0; column < half; ++column) {
        auto at = [&](int r, int c) { return level[TexelIndex(face, r, c, size)]; };
        const int r = row * 2, c = column * 2;
        out[TexelIndex(face, row, column, half)] = (at(r, c) + at(r, c + 1) + at(r + 1, c) + at(r + 1, c + 1)) * 0.25F;
      }
    }
  }
  return out;
}

/// Spreads each texel's light over a lobe about `width` radians wide (a spherical Gaussian), weighting each source
/// texel by the solid angle it covers.
std::vector<Vector3> Blur(const std::vector<Vector3>& level, int size, float width) {
  // Compares every texel with every other, so the cost grows with the fourth power of size: 16
  // means 1536 texels and about 2.4 million pairs. Working on directions lets light spread across
  // face edges without seams.
  const std::vector<Texel> texels = Texels(size);
  // For a small angle a, 1 - cos a is about a * a / 2, so the weight is a Gaussian whose standard
  // deviation is width. Width must be above 0.
  const float inverse = 1 / (width * width);
  const float reach = 5 * width * width;  // 1 - cos beyond which a texel adds under 1 %
  std::vector<Vector3> out(level.size());
  for (std::size_t i = 0; i < texels.size(); ++i) {
    Vector3 sum{0};
    float weights = 0;
    for (std::size_t j = 0; j < texels.size(); ++j) {
      const float away = 1 - glm::dot(texels[i].direction, texels[j].direction);
      if (away > reach) continue;
      const float w = std::exp(-away * inverse) * texels[j].solidAngle;
      sum += level[j] * w;
      weights += w;
    }
    // Dividing by the weights used keeps uniform light unchanged, even though the lobe is cut off
    // at reach.
    out[i] = sum / weights;
  }
  return out;
}

}  // namespace

std::shared_ptr<EnvironmentMap> EnvironmentMap::FromRadiance(const Radiance& radiance) {
  std::shared_ptr<EnvironmentMap> map(new EnvironmentMap());
  std::vector<Vector3>& top = map->_levels[0];
  top.reserve(TexelIndex(kFaces, 0, 0, kSize));
  const float step = 2.0F / kSize;
  for (int face = 0; face < kFaces; ++face) {
    for (int row = 0; row < kSize; ++row) {
      for (int column = 0; column < kSize; ++column) {
        Vector3 sum{0};
        // Averages four points a quarter and three quarters across the texel, which softens small
        // bright features such as the sun's glow.
        for (const float dr : {0.25F, 0.75F}) {
          for (const float dc : {0.25F, 0.75F}) {
            const Vector3 d = glm::normalize(FaceDirection(face, -1 + (static_cast<float>(column) + dc) * step,
                                                           -1 + (static_cast<float>(row) + dr) * step));
            const Color c = radiance(d);
            sum += Vector3{c.r, c.g, c.b};
          }
        }
        // Negative channels become 0. The loop order matches TexelIndex, so appending puts each
        // texel in its place.
        top.push_back(glm::max(sum * 0.25F, Vector3{0}));
      }
    }
  }
  for (int level = 1; level < kLevelCount; ++level) {
    // Widths of successive Gaussian blurs add as squares, so only the difference is applied: going
    // from 0.3 to 0.5 takes a blur of 0.4. The values in kBlur must therefore rise from level to
    // level, or Blur would get a width of 0 or NaN.
    const float before = kBlur[static_cast<std::size_t>(level - 1)];
    const float now = kBlur[static_cast<std::size_t>(level)];
    map->_levels[static_cast<std::size_t>(level)] =
        Blur(Downsample(map->_levels[static_cast<std::size_t>(level - 1)], LevelSize(level - 1)), LevelSize(level),
             std::sqrt(now * now - before * before));
  }
  return map;
}

std::shared_ptr<EnvironmentMap> EnvironmentMap::FromSky(const RenderSettings& s, const Vector3& sunDirection) {
  auto rgb = [](const Color& c) { return Vector3{c.r, c.g, c.b}; };
  const Vector3 top = rgb(s.skyTop), horizon = rgb(s.skyHorizon), ground = rgb(s.skyGround);
  const Vector3 glow = rgb(s.sunDiscColor);
  // sunDirection is the way the light travels, so the sun lies opposite. It must not be zero.
  const Vector3 toSun = -glm::normalize(sunDirection);
  return FromRadiance([=](const Vector3& d) {
    // The same gradient and glow as the sky shader.
    const float t = std::sqrt(Clamp01(d.y >= 0 ? d.y : -d.y * 3));
    // The square root makes the colour change fastest near the horizon: d.y 0.25 is already
    // halfway to the top colour. Below it the factor 3 reaches the full ground colour at d.y -1/3.
    Vector3 c = glm::mix(horizon, d.y >= 0 ? top : ground, t);
    const float sun = std::max(glm::dot(d, toSun), 0.0F);
    const float t8 = std::pow(sun, 8.0F);
    // Eight factors of t8 make the 64th power, a tight glow, over the wide halo of the 8th.
    // Straight at the sun they add 0.47 of the glow colour.
    c += glow * (t8 * t8 * t8 * t8 * t8 * t8 * t8 * t8 * 0.35F + t8 * 0.12F);
    return Color{c.x, c.y, c.z, 1};
  });
}

EnvironmentMap::~EnvironmentMap() {
  // Once the context is gone its textures went with it, and the same id could name another texture
  // in a newer context.
  if (_glId != 0 && !_context.expired()) glDeleteTextures(1, &_glId);
}

Color EnvironmentMap::Sample(const Vector3& direction, int level) const {
  level = std::clamp(level, 0, kLevelCount - 1);
  const Vector3 a = glm::abs(direction);
  int face = 0;
  float sc = 0, tc = 0, major = 0;
  // The largest component picks the face, with ties going to x, then y. Dividing by it later means
  // direction need not be of unit length.
  if (a.x >= a.y && a.x >= a.z) {
    face = direction.x > 0 ? 0 : 1;
    major = a.x;
    sc = direction.x > 0 ? -direction.z : direction.z;
    tc = -direction.y;
  } else if (a.y >= a.z) {
    face = direction.y > 0 ? 2 : 3;
    major = a.y;
    sc = direction.x;
    tc = direction.y > 0 ? direction.z : -direction.z;
  } else {
    face = direction.z > 0 ? 4 : 5;
    major = a.z;
    sc = direction.z > 0 ? direction.x : -direction.x;
    tc = -direction.y;
  }
  // A zero direction points at no face and reads as black.
  if (major <= 0) return {0, 0, 0, 1};
  const int size = LevelSize(level);
  auto index = [&](float v) {
    // Picks the texel without blending neighbours. At size 4, v / major 0.5 gives 3, and 1 gives
    // 4, clamped to 3.
    return std::clamp(static_cast<int>((v / major + 1) * 0.5F * static_cast<float>(size)), 0, size - 1);
  };
  const Vector3 c = _levels[static_cast<std::size_t>(level)][TexelIndex(face, index(tc), index(sc), size)];
  return {c.x, c.y, c.z, 1};
}

unsigned EnvironmentMap::glId() {
  // Needs a current GL context when the texture has to be made, and that path leaves the cube map
  // bound.
  if (_glId != 0 && !_context.expired()) return _glId;
  _context = render_detail::CurrentContext();
  glGenTextures(1, &_glId);
  glBindTexture(GL_TEXTURE_CUBE_MAP, _glId);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  std::vector<float> rgba;
  for (int level = 0; level < kLevelCount; ++level) {
    const int size = LevelSize(level);
    const auto& texels = _levels[static_cast<std::size_t>(level)];
    for (int face = 0; face < kFaces; ++face) {
      rgba.clear();
      // The start of the next face is the end of this one; for the last face it is the level's
      // length.
      for (std::size_t i = TexelIndex(face, 0, 0, size); i < TexelIndex(face + 1, 0, 0, size); ++i) {
        const Vector3& c = texels[i];
        rgba.insert(rgba.end(), {c.x, c.y, c.z, 1.0F});
      }
      // GL numbers the six face targets consecutively in the order FaceDirection uses. Half floats
      // keep light brighter than 1.
      glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + static_cast<GLenum>(face), level, GL_RGBA16F, size, size, 0,
                   GL_RGBA, GL_FLOAT, rgba.data());
    }
  }
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_BASE_LEVEL, 0);
  // Tells GL where the chain ends; if it stopped short of 1 x 1 without this, the texture would
  // count as incomplete under mipmap filtering.
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAX_LEVEL, kLevelCount - 1);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
  return _glId;
}

}  // namespace engine
