#include "engine/physics/terrain.h"

#include <algorithm>
#include <cmath>

#include "engine/core/globals.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

struct ActiveTerrains {
  std::vector<Terrain*> enabled;  // in the order they were enabled
};

int ClampIndex(int i, int count) { return std::max(0, std::min(i, count - 1)); }

/// Truncates toward zero as a cast does, without overflowing for points far away.
int TruncatedCell(float v) {
  if (!std::isfinite(v)) return 0;
  return static_cast<int>(std::clamp(v, -1e9F, 1e9F));
}

}  // namespace

void TerrainData::SetAlphamaps(int resolution, int layers, std::vector<float> weights) {
  alphamapWidth = std::max(0, resolution);
  alphamapHeight = alphamapWidth;
  alphamapLayers = std::max(0, layers);
  alphamaps = std::move(weights);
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
  const std::size_t index = cell * static_cast<std::size_t>(alphamapLayers) + static_cast<std::size_t>(layer);
  return index < alphamaps.size() ? alphamaps[index] : 0;
}

Terrain::Terrain(TerrainData data) : _data(std::move(data)) {}

void Terrain::SetTerrainData(TerrainData data) {
  _data = std::move(data);
  ++_version;
  if (auto* collider = GetComponent<TerrainCollider>()) collider->SetTerrain(this);
}

float Terrain::SampleHeight(const Vector3& worldPos) const {
  const int res = _data.heightmapResolution;
  const Vector3 corner = transform().position();
  if (res < 1 || _data.heights.size() < static_cast<std::size_t>(res) * static_cast<std::size_t>(res)) return corner.y;
  if (res == 1) return corner.y + _data.heights[0] * _data.size.y;
  const float cells = static_cast<float>(res - 1);
  const float fx = Clamp01(_data.size.x > 0 ? (worldPos.x - corner.x) / _data.size.x : 0) * cells;
  const float fz = Clamp01(_data.size.z > 0 ? (worldPos.z - corner.z) / _data.size.z : 0) * cells;
  const int x0 = std::min(static_cast<int>(fx), res - 2);
  const int z0 = std::min(static_cast<int>(fz), res - 2);
  const float tx = fx - static_cast<float>(x0);
  const float tz = fz - static_cast<float>(z0);
  auto h = [&](int x, int z) {
    return _data.heights[static_cast<std::size_t>(z) * static_cast<std::size_t>(res) + static_cast<std::size_t>(x)];
  };
  // The same two triangles per cell as the collider: split along the diagonal from (x0, z0) to (x0+1, z0+1).
  float height;
  if (tx >= tz) {
    height = h(x0, z0) + (h(x0 + 1, z0) - h(x0, z0)) * tx + (h(x0 + 1, z0 + 1) - h(x0 + 1, z0)) * tz;
  } else {
    height = h(x0, z0) + (h(x0, z0 + 1) - h(x0, z0)) * tz + (h(x0 + 1, z0 + 1) - h(x0, z0 + 1)) * tx;
  }
  return corner.y + height * _data.size.y;
}

void Terrain::WorldToAlphamapCell(const Vector3& worldPos, int& x, int& z) const {
  const Vector3 corner = transform().position();
  const float u = _data.size.x != 0 ? (worldPos.x - corner.x) / _data.size.x : 0;
  const float v = _data.size.z != 0 ? (worldPos.z - corner.z) / _data.size.z : 0;
  x = ClampIndex(TruncatedCell(u * static_cast<float>(_data.alphamapWidth)), std::max(1, _data.alphamapWidth));
  z = ClampIndex(TruncatedCell(v * static_cast<float>(_data.alphamapHeight)), std::max(1, _data.alphamapHeight));
}

std::vector<float> Terrain::GetSplatWeights(const Vector3& worldPos) const {
  std::vector<float> weights;
  if (_data.alphamapWidth <= 0 || _data.alphamapHeight <= 0 || _data.alphamapLayers <= 0) return weights;
  int x = 0;
  int z = 0;
  WorldToAlphamapCell(worldPos, x, z);
  weights.reserve(static_cast<std::size_t>(_data.alphamapLayers));
  for (int layer = 0; layer < _data.alphamapLayers; ++layer) weights.push_back(_data.GetAlphamap(x, z, layer));
  return weights;
}

Terrain* Terrain::activeTerrain() {
  ActiveTerrains* active = Globals::Find<ActiveTerrains>();
  return active && !active->enabled.empty() ? active->enabled.front() : nullptr;
}

void Terrain::OnEnable() { Globals::Get<ActiveTerrains>().enabled.push_back(this); }

void Terrain::OnDisable() {
  if (ActiveTerrains* active = Globals::Find<ActiveTerrains>()) std::erase(active->enabled, this);
}

}  // namespace engine
