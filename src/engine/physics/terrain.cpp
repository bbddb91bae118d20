/*
 * Keeps a terrain's height grid and splat weight grid, and answers questions about the ground from
 * them. The setters force each array to the length its dimensions imply; the readers check again,
 * because the fields are public. Terrain turns a world position into an offset from its corner
 * along the world axes, so the object's rotation and scale play no part, and TerrainData does the
 * lookup. Enabled terrains enter a list shared through Globals, and its front is the active
 * terrain.
 */
#include "engine/physics/terrain.h"

#include <algorithm>
#include <cmath>

#include "engine/core/globals.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

// Pointers are not owned: OnEnable appends and OnDisable removes, so when the front terrain is
// disabled the next oldest takes over.
struct ActiveTerrains {
  std::vector<Terrain*> enabled;  // in the order they were enabled
};

// A count of 0 gives 0, which is no valid index into an empty grid, so callers rule that out
// first.
int ClampIndex(int i, int count) { return std::max(0, std::min(i, count - 1)); }

/// Truncates toward zero as a cast does, without overflowing for points far away.
int TruncatedCell(float v) {
  // NaN would pass through std::clamp unchanged, and casting it to int is undefined. Infinities
  // end at cell 0 too, not at the nearest edge.
  if (!std::isfinite(v)) return 0;
  return static_cast<int>(std::clamp(v, -1e9F, 1e9F));
}

}  // namespace

void TerrainData::SetAlphamaps(int resolution, int layers, std::vector<float> weights) {
  alphamapWidth = std::max(0, resolution);
  alphamapHeight = alphamapWidth;
  alphamapLayers = std::max(0, layers);
  alphamaps = std::move(weights);
  // Pads missing weights with 0 and drops surplus ones: resolution 2 with 3 layers always holds
  // 12.
  alphamaps.resize(static_cast<std::size_t>(alphamapWidth) * static_cast<std::size_t>(alphamapHeight) *
                   static_cast<std::size_t>(alphamapLayers));
}

void TerrainData::SetHeights(int resolution, std::vector<float> heights01) {
  heightmapResolution = std::max(0, resolution);
  heights = std::move(heights01);
  heights.resize(static_cast<std::size_t>(heightmapResolution) * static_cast<std::size_t>(heightmapResolution));
}

float TerrainData::GetAlphamap(int x, int z, int layer) const {
  if (alphamapWidth <= 0 || alphamapHeight <= 0 || layer < 0 || layer >= alphamapLayers) return 0;
  const auto cell = static_cast<std::size_t>(ClampIndex(z, alphamapHeight)) * static_cast<std::size_t>(alphamapWidth) +
                    static_cast<std::size_t>(ClampIndex(x, alphamapWidth));
  // With 4 cells along x and 3 layers, cell (1, 2) is number 9 and its layer 1 sits at 9 * 3 + 1 =
  // 28.
  const std::size_t index = cell * static_cast<std::size_t>(alphamapLayers) + static_cast<std::size_t>(layer);
  return index < alphamaps.size() ? alphamaps[index] : 0;
}

float TerrainData::GetInterpolatedHeight(float localX, float localZ) const {
  const int res = heightmapResolution;
  if (res < 1 || heights.size() < static_cast<std::size_t>(res) * static_cast<std::size_t>(res)) return 0;
  // One sample makes flat ground; without this exit the cell index below would be capped at -1.
  if (res == 1) return heights[0] * size.y;
  const float cells = static_cast<float>(res - 1);
  const float fx = Clamp01(size.x > 0 ? localX / size.x : 0) * cells;
  const float fz = Clamp01(size.z > 0 ? localZ / size.z : 0) * cells;
  // On the far edge fx equals res - 1, and the cap keeps x0 + 1 inside the grid. With res 5, fx 4
  // gives x0 3 and tx 1.
  const int x0 = std::min(static_cast<int>(fx), res - 2);
  const int z0 = std::min(static_cast<int>(fz), res - 2);
  const float tx = fx - static_cast<float>(x0);
  const float tz = fz - static_cast<float>(z0);
  auto h = [&](int x, int z) {
    return heights[static_cast<std::size_t>(z) * static_cast<std::size_t>(res) + static_cast<std::size_t>(x)];
  };
  float height;
  // Both formulas give the same height where tx equals tz, so the surface has no step along the
  // diagonal.
  if (tx >= tz) {
    height = h(x0, z0) + (h(x0 + 1, z0) - h(x0, z0)) * tx + (h(x0 + 1, z0 + 1) - h(x0 + 1, z0)) * tz;
  } else {
    height = h(x0, z0) + (h(x0, z0 + 1) - h(x0, z0)) * tz + (h(x0 + 1, z0 + 1) - h(x0, z0 + 1)) * tx;
  }
  return height * size.y;
}

void Terrain::SetTerrainData(TerrainData data) {
  _data = std::move(data);
  // Handing over the same terrain again tells the collider that its data changed; without it the
  // solid ground would keep the old shape.
  if (auto* collider = GetComponent<TerrainCollider>()) collider->SetTerrain(this);
}

Vector3 Terrain::GetPosition() const { return transform().position(); }

float Terrain::SampleHeight(const Vector3& worldPosition) const {
  const Vector3 corner = GetPosition();
  return corner.y + _data.GetInterpolatedHeight(worldPosition.x - corner.x, worldPosition.z - corner.z);
}

void Terrain::WorldToAlphamapCell(const Vector3& worldPosition, int& x, int& z) const {
  const TerrainData& data = _data;
  const Vector3 corner = GetPosition();
  const float u = data.size.x != 0 ? (worldPosition.x - corner.x) / data.size.x : 0;
  const float v = data.size.z != 0 ? (worldPosition.z - corner.z) / data.size.z : 0;
  // With the corner at x 10, size 100 and 50 cells, world x 35 gives 12.5 and so cell 12. The far
  // edge gives 50, clamped to 49.
  x = ClampIndex(TruncatedCell(u * static_cast<float>(data.alphamapWidth)), std::max(1, data.alphamapWidth));
  z = ClampIndex(TruncatedCell(v * static_cast<float>(data.alphamapHeight)), std::max(1, data.alphamapHeight));
}

std::vector<float> Terrain::GetSplatWeights(const Vector3& worldPosition) const {
  std::vector<float> weights;
  const TerrainData& data = _data;
  if (data.alphamapWidth <= 0 || data.alphamapHeight <= 0 || data.alphamapLayers <= 0) return weights;
  int x = 0;
  int z = 0;
  WorldToAlphamapCell(worldPosition, x, z);
  weights.reserve(static_cast<std::size_t>(data.alphamapLayers));
  for (int layer = 0; layer < data.alphamapLayers; ++layer) weights.push_back(data.GetAlphamap(x, z, layer));
  return weights;
}

Terrain* Terrain::activeTerrain() {
  ActiveTerrains* active = Globals::Find<ActiveTerrains>();
  return active && !active->enabled.empty() ? active->enabled.front() : nullptr;
}

void Terrain::OnEnable() { Globals::Get<ActiveTerrains>().enabled.push_back(this); }

void Terrain::OnDisable() {
  // Without this, activeTerrain could return a disabled or destroyed terrain.
  if (ActiveTerrains* active = Globals::Find<ActiveTerrains>()) std::erase(active->enabled, this);
}

}  // namespace engine
