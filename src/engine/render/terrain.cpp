/*
 * Builds a terrain's drawable mesh and its splat texture from TerrainData. The mesh resamples the
 * height field through GetInterpolatedHeight on a grid that spans the full size, and the texture
 * packs layer weights into colour channels. Both work from the data at the time of the call, so
 * later edits need a rebuild.
 */
#include "engine/render/terrain.h"

#include <algorithm>
#include <cmath>

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {

std::shared_ptr<Mesh> BuildTerrainMesh(const TerrainData& data, int step) {
  const Vector3& size = data.size;
  const int res = std::max(data.heightmapResolution, 2);
  step = std::max(step, 1);
  // 9 samples at step 2 give 4 cells, and so 5 vertices a side.
  const int cells = (res - 1) / step;
  const int row = cells + 1;
  std::vector<Vector3> positions;
  std::vector<Vector2> uvs;
  positions.reserve(static_cast<std::size_t>(row) * row);
  for (int z = 0; z <= cells; ++z) {
    for (int x = 0; x <= cells; ++x) {
      // Fractions count cells and not samples, so the mesh reaches the far edge even when the step
      // doesn't divide evenly: 10 samples at step 2 give 4 cells, 2.25 samples wide.
      const float u = static_cast<float>(x) / static_cast<float>(cells);
      const float v = static_cast<float>(z) / static_cast<float>(cells);
      positions.push_back({u * size.x, data.GetInterpolatedHeight(u * size.x, v * size.z), v * size.z});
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
  // Normals come from the triangles, so the vertices and indices have to be set first.
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  return mesh;
}

std::shared_ptr<Texture> BuildSplatTexture(const TerrainData& data) {
  const int alphamapWidth = data.alphamapWidth, alphamapHeight = data.alphamapHeight;
  const int alphamapLayers = data.alphamapLayers;
  const int w = std::max(alphamapWidth, 1), h = std::max(alphamapHeight, 1);
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4, 0);
  // If the weights array is too short for its stated dimensions, the loops are skipped and the
  // texture stays all zero.
  const bool complete =
      data.alphamaps.size() >= static_cast<std::size_t>(alphamapWidth) * alphamapHeight * alphamapLayers;
  for (int z = 0; complete && z < alphamapHeight; ++z) {
    for (int x = 0; x < alphamapWidth; ++x) {
      for (int layer = 0; layer < std::min(alphamapLayers, 4); ++layer) {
        const float weight = Clamp01(data.GetAlphamap(x, z, layer));
        // Rows are w pixels of four bytes; a weight of 0.5 is stored as 128, and channels without
        // a layer stay 0.
        pixels[(static_cast<std::size_t>(z) * w + x) * 4 + layer] =
            static_cast<std::uint8_t>(std::lround(weight * 255));
      }
    }
  }
  return std::make_shared<Texture>(w, h, std::move(pixels), TextureFilter::Bilinear, TextureWrap::Clamp);
}

}  // namespace engine
