#include "engine/render/terrain.h"

#include <algorithm>
#include <cmath>

#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace engine {

float TerrainData::GetInterpolatedHeight(float localX, float localZ) const {
  const int res = heightmapResolution;
  if (res < 2 || heights.size() < static_cast<std::size_t>(res) * res) return 0;
  const float fx = Clamp01(localX / size.x) * static_cast<float>(res - 1);
  const float fz = Clamp01(localZ / size.z) * static_cast<float>(res - 1);
  const int x0 = std::min(static_cast<int>(fx), res - 2), z0 = std::min(static_cast<int>(fz), res - 2);
  const float tx = fx - static_cast<float>(x0), tz = fz - static_cast<float>(z0);
  auto h = [&](int x, int z) { return heights[static_cast<std::size_t>(z) * res + x]; };
  const float a = h(x0, z0) + (h(x0 + 1, z0) - h(x0, z0)) * tx;
  const float b = h(x0, z0 + 1) + (h(x0 + 1, z0 + 1) - h(x0, z0 + 1)) * tx;
  return (a + (b - a) * tz) * size.y;
}

std::shared_ptr<Mesh> TerrainData::BuildMesh(int step) const {
  const int res = std::max(heightmapResolution, 2);
  step = std::max(step, 1);
  const int cells = (res - 1) / step;
  const int row = cells + 1;
  std::vector<Vector3> positions;
  std::vector<Vector2> uvs;
  positions.reserve(static_cast<std::size_t>(row) * row);
  for (int z = 0; z <= cells; ++z) {
    for (int x = 0; x <= cells; ++x) {
      const float u = static_cast<float>(x) / static_cast<float>(cells);
      const float v = static_cast<float>(z) / static_cast<float>(cells);
      positions.push_back({u * size.x, GetInterpolatedHeight(u * size.x, v * size.z), v * size.z});
      uvs.push_back({u, v});
    }
  }
  std::vector<std::uint32_t> indices;
  indices.reserve(static_cast<std::size_t>(cells) * cells * 6);
  for (int z = 0; z < cells; ++z) {
    for (int x = 0; x < cells; ++x) {
      const auto i = static_cast<std::uint32_t>(z * row + x);
      const auto r = static_cast<std::uint32_t>(row);
      // Clockwise seen from above.
      indices.insert(indices.end(), {i, i + r, i + r + 1, i, i + r + 1, i + 1});
    }
  }
  auto mesh = std::make_shared<Mesh>("Terrain");
  mesh->SetVertices(std::move(positions));
  mesh->SetUVs(std::move(uvs));
  mesh->SetTriangles(std::move(indices));
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  return mesh;
}

std::shared_ptr<Texture> TerrainData::BuildSplatTexture() const {
  const int w = std::max(alphamapWidth, 1), h = std::max(alphamapHeight, 1);
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4, 0);
  const bool complete = alphamaps.size() >= static_cast<std::size_t>(alphamapWidth) * alphamapHeight * alphamapLayers;
  for (int z = 0; complete && z < alphamapHeight; ++z) {
    for (int x = 0; x < alphamapWidth; ++x) {
      for (int layer = 0; layer < std::min(alphamapLayers, 4); ++layer) {
        const float weight = Clamp01(GetAlphamap(x, z, layer));
        pixels[(static_cast<std::size_t>(z) * w + x) * 4 + layer] =
            static_cast<std::uint8_t>(std::lround(weight * 255));
      }
    }
  }
  return std::make_shared<Texture>(w, h, std::move(pixels), TextureFilter::Bilinear, TextureWrap::Clamp);
}

Terrain* Terrain::activeTerrain() {
  for (Terrain* t : FindObjectsOfType<Terrain>()) {
    if (t->isActiveAndEnabled() && t->terrainData) return t;
  }
  return nullptr;
}

Vector3 Terrain::GetPosition() const { return transform().position(); }

float Terrain::SampleHeight(const Vector3& worldPosition) const {
  if (!terrainData) return GetPosition().y;
  const Vector3 local = worldPosition - GetPosition();
  return GetPosition().y + terrainData->GetInterpolatedHeight(local.x, local.z);
}

}  // namespace engine
