#pragma once
/// Ground made of a height field with splat layers (grass, gravel...). The object's position is the terrain's corner
/// with the least x and z; it spans `size` from there. Its TerrainCollider makes it solid, the wheels read which
/// layer is under them from the splat weights, and the renderer draws a mesh built from the same data.
#include <vector>

#include "engine/assets/json_record.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

/// The terrain's authored data. Grids are rows along z of samples along x.
struct TerrainData {
  Vector3 size{100, 10, 100};   // m: x and z span, y the height at a height sample of 1
  int heightmapResolution = 0;  // samples on a side, spanning the whole size; heights[z * res + x] in 0..1
  std::vector<float> heights;
  int alphamapWidth = 0;   // splat cells along x
  int alphamapHeight = 0;  // splat cells along z
  int alphamapLayers = 0;  // weights per cell
  /// Splat weights, index (z * alphamapWidth + x) * alphamapLayers + layer.
  std::vector<float> alphamaps;

  void SetHeights(int resolution, std::vector<float> heights01);
  /// A square splat map of `resolution` cells a side.
  void SetAlphamaps(int resolution, int layers, std::vector<float> weights);
  /// The weight of a layer at a cell, the cell clamped into the map; 0 for a layer the map does not have.
  float GetAlphamap(int x, int z, int layer) const;
  /// Height in m above the terrain's origin at a local position, on the same two triangles per cell as the
  /// collider and the drawn mesh (split from (x, z) to (x + 1, z + 1)); positions outside read the nearest edge.
  float GetInterpolatedHeight(float localX, float localZ) const;

  ZARVO_JSON_FIELDS(TerrainData, size, heightmapResolution, heights, alphamapWidth, alphamapHeight, alphamapLayers,
                    alphamaps)
};

class Terrain : public Component {
 public:
  Terrain() = default;
  explicit Terrain(TerrainData data) : _data(std::move(data)) {}

  const TerrainData& terrainData() const { return _data; }
  /// Replaces the data; the terrain's collider follows at the next physics step.
  void SetTerrainData(TerrainData data);
  const Vector3& size() const { return _data.size; }

  /// The first enabled terrain, in the order they were enabled; none when there is none.
  static Terrain* activeTerrain();
  /// World position of the terrain's corner (its object's position).
  Vector3 GetPosition() const;
  /// World height of the ground at a world position, m; points beyond the terrain read its nearest edge.
  float SampleHeight(const Vector3& worldPosition) const;
  /// The splat cell under `worldPosition`: cell = (position - corner) / size x cells, truncated toward zero, then
  /// clamped into the map, so points beyond the edge read the edge's cell.
  void WorldToAlphamapCell(const Vector3& worldPosition, int& x, int& z) const;
  /// The layer weights of the cell under `worldPosition` (empty without a splat map).
  std::vector<float> GetSplatWeights(const Vector3& worldPosition) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  TerrainData _data;
};

}  // namespace engine
