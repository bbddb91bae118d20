#pragma once
/// The look of a place that no single object owns: sky, ambient light, fog and, when no Light is in the scene,
/// the sun. Each scene starts with the defaults; its build sets its own.
#include <memory>

#include "engine/math/math.h"

namespace engine {

class EnvironmentMap;
class Scene;

enum class FogMode { Linear, Exponential, ExponentialSquared };

struct RenderSettings {
  // Sky: a vertical gradient with a sun disc.
  Color skyTop{0.22F, 0.45F, 0.85F, 1};
  Color skyHorizon{0.78F, 0.86F, 0.95F, 1};
  Color skyGround{0.35F, 0.33F, 0.31F, 1};
  Color sunDiscColor{1, 0.95F, 0.82F, 1};
  float sunDiscSize = 0.03F;  // angular radius, radians
  // Clouds: soft noise on a plane one unit above the eye, drifting with the wind.
  Color cloudColor{1, 1, 1, 1};
  float cloudCover = 0;              // 0 clear .. 1 overcast
  float cloudScale = 2;              // noise cells per unit of the cloud plane
  float cloudSoftness = 0.3F;        // width of a cloud's edge, in noise units
  Vector2 cloudWind{0.01F, 0.004F};  // units of the cloud plane per second, along x and z

  // Ambient: sky-coloured from above, ground-coloured from below, times ambientIntensity.
  Color ambientSky{0.55F, 0.62F, 0.75F, 1};
  Color ambientGround{0.30F, 0.28F, 0.25F, 1};
  float ambientIntensity = 1;

  bool fog = true;
  FogMode fogMode = FogMode::Linear;
  Color fogColor{0.78F, 0.86F, 0.95F, 1};
  float fogStartDistance = 60;  // m
  float fogEndDistance = 600;   // m
  float fogDensity = 0.004F;    // per m, exponential modes
  float heatHaze = 0;           // 0 none .. 1: far surfaces waver in the fog as over hot ground

  /// Used only when no Light is enabled: the way sunlight travels, and its colour.
  Vector3 sunDirection = glm::normalize(Vector3{-0.4F, -0.75F, 0.5F});
  Color sunColor{1, 0.96F, 0.88F, 1};
  float sunIntensity = 1.2F;

  /// What shiny surfaces mirror (see EnvironmentMap); none: the sky above, made by the renderer.
  std::shared_ptr<EnvironmentMap> environment;

  /// The settings of the active scene.
  static RenderSettings& Active();
  /// The settings of one scene.
  static RenderSettings& Of(const Scene& scene);
  /// Forgets a scene's settings (it is going away).
  static void Forget(const Scene& scene);
};

}  // namespace engine
