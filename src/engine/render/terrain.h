#pragma once
/// Ground made of a height field with splat layers (grass, gravel...). The wheels read which layer is under them
/// from the splat weights; the look is drawn by a MeshRenderer with a "Terrain" material made from the same data.
#include <memory>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

class Mesh;
class Texture;

struct TerrainData {
  Vector3 size{100, 10, 100};   // m: x and z span, y the height at a height sample of 1
  int heightmapResolution = 0;  // samples on a side; heights[z * res + x] in 0..1
  std::vector<float> heights;
  int alphamapWidth = 0;   // splat samples along x
  int alphamapHeight = 0;  // splat samples along z
  int alphamapLayers = 0;
  /// Splat weights, index (z * alphamapWidth + x) * alphamapLayers + layer.
  std::vector<float> alphamaps;

  float GetAlphamap(int x, int z, int layer) const {
    return alphamaps[(static_cast<std::size_t>(z) * alphamapWidth + x) * alphamapLayers + layer];
  }
  /// Height in m above the terrain's origin at a local position (bilinear); 0 without heights.
  float GetInterpolatedHeight(float localX, float localZ) const;
  /// A mesh of the height field with uvs over 0..1 (for the splat texture), `step` samples per quad.
  std::shared_ptr<Mesh> BuildMesh(int step = 1) const;
  /// The first four layers' weights as an RGBA texture, for the "Terrain" shader's _SplatTex.
  std::shared_ptr<Texture> BuildSplatTexture() const;
};

class Terrain : public Component {
 public:
  std::shared_ptr<TerrainData> terrainData;

  /// The first enabled terrain of the loaded scenes, else nullptr.
  static Terrain* activeTerrain();
  /// World position of the terrain's corner (its object's position).
  Vector3 GetPosition() const;
  /// World height of the ground at a world position, m.
  float SampleHeight(const Vector3& worldPosition) const;
};

}  // namespace engine
