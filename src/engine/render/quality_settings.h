#pragma once
/// Graphics quality levels, settable at run time: 0 low, 1 default, 2 high. Each level sets the shadow map, the
/// multisampling, the render scale, the draw distance, vertical sync and how fully surfaces are lit; their numbers are
/// in content/Render/QualityLevels.json. The resolution-scaling factor multiplies the level's render scale.
#include <string>
#include <vector>

#include "engine/assets/json_record.h"

namespace engine {

struct QualityLevel {
  std::string name;
  bool shadows = true;
  int shadowMapSize = 1024;     // texels on a side
  float shadowDistance = 25;    // m from the camera that the shadow map covers
  bool softShadows = false;     // four filtered shadow taps instead of two
  int antiAliasing = 0;         // samples: 0, 2 or 4
  float renderScale = 1;        // fraction of the window's pixels drawn in 3D
  float drawDistance = 400;     // m; renderers farther than this are not drawn
  int vSyncCount = 0;           // 0 off, 1 every vertical blank
  bool simpleLighting = false;  // lit surfaces without the sun's highlight and the Fresnel rim
  ZARVO_JSON_FIELDS(QualityLevel, name, shadows, shadowMapSize, shadowDistance, softShadows, antiAliasing, renderScale,
                    drawDistance, vSyncCount, simpleLighting)
};

struct QualityLevels {
  std::vector<QualityLevel> levels;
  int defaultLevel = 1;
  ZARVO_JSON_FIELDS(QualityLevels, levels, defaultLevel)
};

class QualitySettings {
 public:
  static int GetQualityLevel();
  /// Clamped to the levels there are; applies the level's vertical sync too.
  static void SetQualityLevel(int index);
  static int levelCount();
  static std::vector<std::string> names();
  static const QualityLevel& current();

  /// 0 off, 1 on; the window applies it at the next swap.
  static int vSyncCount();
  static void SetVSyncCount(int count);

  /// Multiplies the level's render scale: 1 draws every pixel, 0.5 half of each side. Clamped to 0.25..2.
  static float resolutionScalingFactor();
  static void SetResolutionScalingFactor(float factor);
};

}  // namespace engine
