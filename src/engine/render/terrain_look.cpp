/*
 * Builds a terrain mesh straight from the stored height samples, and a texture from the layer
 * weights. Vertices sit on actual samples, with no interpolation, and data without a full set of
 * heights gives a flat sheet. Both functions only read the data and return new objects.
 */
#include "engine/render/terrain_look.h"

#include <algorithm>
#include <cmath>

namespace engine::TerrainLook {

std::shared_ptr<Mesh> BuildMesh(const TerrainData& data, int step) {
  const int res = data.heightmapResolution;
  const bool hasHeights = res >= 2 && data.heights.size() >= static_cast<std::size_t>(res) * res;
  // Without usable heights, two samples a side make a single flat quad over the terrain's whole
  // size.
  const int samples = hasHeights ? res : 2;
  step = std::max(step, 1);
  // At least one cell remains however large the step is: 5 samples at step 8 give one cell, and
  // the clamp on sx and sz below puts its far corner on sample 4.
  const int cells = std::max((samples - 1) / step, 1);
  const int row = cells + 1;
  std::vector<Vector3> positions;
  std::vector<Vector2> uvs;
  positions.reserve(static_cast<std::size_t>(row) * row);
  for (int z = 0; z <= cells; ++z) {
    for (int x = 0; x <= cells; ++x) {
      const int sx = std::min(x * step, samples - 1), sz = std::min(z * step, samples - 1);
      const float u = static_cast<float>(sx) / static_cast<float>(samples - 1);
      const float v = static_cast<float>(sz) / static_cast<float>(samples - 1);
      // Rows of the array run along x, one row per z. A stored 0.25 with a size.y of 40 becomes a
      // height of 10.
      const float h = hasHeights ? data.heights[static_cast<std::size_t>(sz) * res + sx] * data.size.y : 0.0F;
      positions.push_back({u * data.size.x, h, v * data.size.z});
      uvs.push_back({u, v});
    }
  }
  std::vector<std::uint32_t> indices;
  indices.reserve(static_cast<std::size_t>(cells) * cells * 6);
  const auto r = static_cast<std::uint32_t>(row);
  for (int z = 0; z < cells; ++z) {
    for (int x = 0; x < cells; ++x) {
      const auto i = static_cast<std::uint32_t>(z * row + x);
      indices.insert(indices.end(), {i, i + r, i + r + 1, i, i + r + 1, i + 1});  // clockwise seen from above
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

std::shared_ptr<Texture> BuildSplatTexture(const TerrainData& data) {
  // The floor of 1 keeps the texture from having no pixels: with no alphamap it is a single pixel
  // of zeros.
  const int w = std::max(data.alphamapWidth, 1), h = std::max(data.alphamapHeight, 1);
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4, 0);
  for (int z = 0; z < data.alphamapHeight; ++z) {
    for (int x = 0; x < data.alphamapWidth; ++x) {
      // An RGBA pixel has room for four weights, so further layers are left out.
      for (int layer = 0; layer < std::min(data.alphamapLayers, 4); ++layer) {
        const float weight = Clamp01(data.GetAlphamap(x, z, layer));
        pixels[(static_cast<std::size_t>(z) * w + x) * 4 + static_cast<std::size_t>(layer)] =
            static_cast<std::uint8_t>(std::lround(weight * 255));
      }
    }
  }
  return std::make_shared<Texture>(w, h, std::move(pixels), TextureFilter::Bilinear, TextureWrap::Clamp);
}

}  // namespace engine::TerrainLook
