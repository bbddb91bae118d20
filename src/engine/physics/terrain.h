#pragma once
/// Ground made from a heightmap, with a splat map that says which surface layer covers each patch. The object's
/// position is the terrain's corner with the least x and z; the terrain spans `size` from there.
#include <vector>

#include "engine/assets/json_record.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

/// The terrain's authored data. Grids are rows along z of samples along x.
struct TerrainData {
  Vector3 size{100, 10, 100};    // m: width (x), greatest height (y), length (z)
  int heightmapResolution = 0;   // samples per side; they span the whole size, corners included
  std::vector<float> heights;    // heightmapResolution^2 values, 0..1 of size.y, index [z * resolution + x]
  int alphamapWidth = 0;         // splat cells along x
  int alphamapHeight = 0;        // splat cells along z
  int alphamapLayers = 0;        // weights per cell
  std::vector<float> alphamaps;  // weights, index [(z * alphamapWidth + x) * alphamapLayers + layer]

  /// Splat cells per side when the map is square.
  int alphamapResolution() const { return alphamapWidth; }
  /// A square splat map of `resolution` cells per side.
  void SetAlphamaps(int resolution, int layers, std::vector<float> weights);
  void SetHeights(int resolution, std::vector<float> heights01);
  /// The weight of a layer at a cell, cell indices clamped into the map; 0 for a layer it does not have.
  float GetAlphamap(int x, int z, int layer) const;

  ZARVO_JSON_FIELDS(TerrainData, size, heightmapResolution, heights, alphamapWidth, alphamapHeight, alphamapLayers,
                    alphamaps)
};

class Terrain : public Component {
 public:
  Terrain() = default;
  explicit Terrain(TerrainData data);

  const TerrainData& terrainData() const { return _data; }
  /// Replaces the data; the terrain's collider follows at the next physics step.
  void SetTerrainData(TerrainData data);
  const Vector3& size() const { return _data.size; }

  /// World height of the ground under (x, z) of `worldPos`, m, interpolated between samples. Points outside the
  /// terrain read its nearest edge.
  float SampleHeight(const Vector3& worldPos) const;
  /// The splat cell under `worldPos`: cell = (pos - corner) / size x resolution, truncated toward zero, then
  /// clamped into the map, so points beyond the edge read the edge's cell.
  void WorldToAlphamapCell(const Vector3& worldPos, int& x, int& z) const;
  /// The layer weights of the cell under `worldPos` (empty without a splat map).
  std::vector<float> GetSplatWeights(const Vector3& worldPos) const;

  /// The first enabled terrain of the scene, none when there is none.
  static Terrain* activeTerrain();
  /// Grows with every change of the data, so colliders know when to rebuild.
  int version() const { return _version; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  TerrainData _data;
  int _version = 0;
};

}  // namespace engine
