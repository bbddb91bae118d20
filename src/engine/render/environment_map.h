#pragma once
/// What a place's shiny surfaces mirror: a small cube map of the place seen from its middle, made once when the
/// scene is built and prefiltered into six levels of blur, from a mirror (level 0) to the light of a whole
/// half-sphere (level 5). A scene sets its own as RenderSettings::environment, from a function that says how bright
/// the place is in each direction (a studio's softboxes, a ride's sky and its glow round the sun); a scene that
/// sets none mirrors the sky gradient of its RenderSettings, which the renderer makes itself. Shaders read it with
/// EnvironmentColor(direction, roughness) from common.glsl: roughness 0 a mirror, 1 the blurriest level. Colours
/// are linear and may pass 1, so a light stays bright in a dark surface's faint reflection.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/math.h"

namespace engine {

struct RenderSettings;

class EnvironmentMap {
 public:
  static constexpr int kSize = 32;       // texels on a side of the sharpest level
  static constexpr int kLevelCount = 6;  // 32, 16, 8, 4, 2 and 1 texels a side
  /// The blur of each level: the angle (radians) over which a direction's light is spread.
  static constexpr std::array<float, kLevelCount> kBlur{0, 0.1F, 0.2F, 0.4F, 0.8F, 1.6F};

  /// How bright the place is seen along a direction of unit length; alpha is ignored.
  using Radiance = std::function<Color(const Vector3& direction)>;

  /// Evaluates `radiance` over the sharpest level (four samples a texel) and blurs each next level from the one
  /// before it. Takes a few tens of milliseconds: call it while a scene is built, not every frame.
  static std::shared_ptr<EnvironmentMap> FromRadiance(const Radiance& radiance);
  /// The sky gradient of `settings` as the sky shader draws it, with the glow round a sun travelling along
  /// `sunDirection` but not its disc: the surfaces' own highlight stands for that.
  static std::shared_ptr<EnvironmentMap> FromSky(const RenderSettings& settings, const Vector3& sunDirection);

  EnvironmentMap(const EnvironmentMap&) = delete;
  EnvironmentMap& operator=(const EnvironmentMap&) = delete;
  ~EnvironmentMap();

  /// The colour of one level along a direction (nearest texel), as the GPU holds it.
  Color Sample(const Vector3& direction, int level) const;

  /// The GL cube map, uploading first if needed. Needs a current GL context.
  unsigned glId();

 private:
  EnvironmentMap() = default;
  static int LevelSize(int level) { return kSize >> level; }
  /// Six faces in GL's order (+x, -x, +y, -y, +z, -z), each `LevelSize` rows of texels, rows bottom to top.
  std::array<std::vector<Vector3>, kLevelCount> _levels;
  unsigned _glId = 0;
  std::weak_ptr<int> _context;
};

}  // namespace engine
