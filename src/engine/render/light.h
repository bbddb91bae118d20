#pragma once
/// The sun: a directional light shining along its object's forward axis. The first enabled one lights the scene.
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

enum class LightShadows { None, Hard, Soft };

class Light : public Component {
 public:
  Color color{1, 0.96F, 0.88F, 1};
  float intensity = 1.2F;  // multiplier of color
  LightShadows shadows = LightShadows::Soft;
  float shadowStrength = 0.8F;  // 0 no darkening, 1 full

  /// The light that draws the scene: the first enabled one, else nullptr.
  static Light* Sun();
  /// The way the light travels, a unit vector.
  Vector3 direction() const;
};

}  // namespace engine
