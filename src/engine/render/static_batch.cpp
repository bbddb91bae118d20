/*
 * Sorts the sub-meshes of static renderers into chunks by ground cell, material, shadow flags and
 * layer, then builds one object per chunk that has triangles. Vertices are baked into world space
 * while gathering, so later moves of the source objects don't reach the chunks. The sources are
 * switched off at the end, once the chunks that replace them exist.
 */
#include "engine/render/static_batch.h"

#include <cmath>
#include <map>
#include <tuple>
#include <unordered_map>

#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {

// Holds whatever one renderer can have only a single value of, plus the cell; sub-meshes that
// differ in any field can't share a chunk. Materials are compared by address, so two equal but
// separate materials stay apart.
struct ChunkKey {
  int x, z;
  const Material* material;
  bool castShadows, receiveShadows;
  int layer;
  bool operator<(const ChunkKey& o) const {
    return std::tie(x, z, material, castShadows, receiveShadows, layer) <
           std::tie(o.x, o.z, o.material, o.castShadows, o.receiveShadows, o.layer);
  }
};

// Gathers geometry in plain arrays, which Combine moves into the mesh once all sources have been
// read.
struct Chunk {
  std::shared_ptr<Material> material;
  std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>("Static chunk");
  std::vector<Vector3> positions, normals;
  std::vector<Vector2> uvs;
  std::vector<Color> colors;
  std::vector<std::uint32_t> indices;
};

/// Copies one sub-mesh's triangles and only the vertices they use, moved into world axes.
void AppendSubMesh(Chunk& chunk, const Mesh& mesh, int subMesh, const Matrix4& toWorld) {
  // The inverse transpose keeps normals square to their surfaces under uneven scale, where the
  // plain matrix would tilt them.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(toWorld)));
  // A negative determinant means the transform mirrors the mesh, which reverses its winding;
  // swapping two corners below turns the faces outward again.
  const bool mirrored = glm::determinant(glm::mat3(toWorld)) < 0;
  std::unordered_map<std::uint32_t, std::uint32_t> remap;
  const auto& src = mesh.GetTriangles(subMesh);
  const auto vertexCount = static_cast<std::uint32_t>(mesh.vertexCount());
  // Gives the chunk's index for a source vertex, copying it on first use. Missing normals, uvs or
  // colours get defaults, so the chunk's arrays stay equally long even when its sources carry
  // different data.
  auto take = [&](std::uint32_t i) {
    if (auto it = remap.find(i); it != remap.end()) return it->second;
    const auto n = static_cast<std::uint32_t>(chunk.positions.size());
    chunk.positions.push_back(Vector3(toWorld * Vector4(mesh.vertices()[i], 1)));
    chunk.normals.push_back(i < mesh.normals().size() ? glm::normalize(normalMatrix * mesh.normals()[i]) : kUp);
    chunk.uvs.push_back(i < mesh.uv().size() ? mesh.uv()[i] : Vector2{0});
    chunk.colors.push_back(i < mesh.colors().size() ? mesh.colors()[i] : Color{1, 1, 1, 1});
    remap.emplace(i, n);
    return n;
  };
  for (std::size_t t = 0; t + 2 < src.size(); t += 3) {
    // A triangle with an index out of range is dropped whole, before take can read past the
    // vertices.
    if (src[t] >= vertexCount || src[t + 1] >= vertexCount || src[t + 2] >= vertexCount) continue;
    const std::uint32_t a = take(src[t]);
    const std::uint32_t b = take(src[mirrored ? t + 2 : t + 1]);
    const std::uint32_t c = take(src[mirrored ? t + 1 : t + 2]);
    chunk.indices.insert(chunk.indices.end(), {a, b, c});
  }
}

}  // namespace

std::vector<GameObject*> StaticBatch::Combine(const std::vector<GameObject*>& roots, float chunkSize,
                                              Transform* parent) {
  chunkSize = chunkSize > 0 ? chunkSize : 80;
  std::map<ChunkKey, Chunk> chunks;
  std::vector<MeshRenderer*> merged;
  for (GameObject* root : roots) {
    if (!root) continue;
    for (MeshRenderer* r : root->GetComponentsInChildren<MeshRenderer>()) {
      if (!r->isStatic || !r->isActiveAndEnabled()) continue;
      const auto* filter = r->GetComponent<MeshFilter>();
      if (!filter || !filter->sharedMesh()) continue;
      const Mesh& mesh = *filter->sharedMesh();
      const Matrix4 toWorld = r->transform().localToWorldMatrix();
      const Vector3 centre = r->bounds().center;
      // Rounding down matters left of the origin: at a chunk size of 80, x = -10 falls in cell -1,
      // where a bare cast would give 0 and mix it with x = 10. The bounds' centre decides for the
      // whole renderer, so a mesh is never cut at a cell border and a chunk may reach past its
      // cell.
      const int cx = static_cast<int>(std::floor(centre.x / chunkSize));
      const int cz = static_cast<int>(std::floor(centre.z / chunkSize));
      const auto& materials = r->sharedMaterials();
      for (int s = 0; s < mesh.subMeshCount(); ++s) {
        if (materials.empty()) break;
        const auto& material =
            materials[static_cast<std::size_t>(std::min<int>(s, static_cast<int>(materials.size()) - 1))];
        if (!material) continue;
        const ChunkKey key{cx,
                           cz,
                           material.get(),
                           r->shadowCastingMode == ShadowCastingMode::On,
                           r->receiveShadows,
                           r->gameObject().layer()};
        Chunk& chunk = chunks[key];
        chunk.material = material;
        AppendSubMesh(chunk, mesh, s, toWorld);
      }
      merged.push_back(r);
    }
  }

  std::vector<GameObject*> out;
  for (auto& [key, chunk] : chunks) {
    if (chunk.indices.empty()) continue;
    chunk.mesh->SetVertices(std::move(chunk.positions));
    chunk.mesh->SetNormals(std::move(chunk.normals));
    chunk.mesh->SetUVs(std::move(chunk.uvs));
    chunk.mesh->SetColors(std::move(chunk.colors));
    chunk.mesh->SetTriangles(std::move(chunk.indices));
    chunk.mesh->RecalculateBounds();
    GameObject& go = parent ? CreateGameObject("Static chunk", parent) : CreateGameObject("Static chunk");
    go.SetLayer(key.layer);
    // The vertices are already in world space, so a parent's position or rotation must not move
    // them again.
    if (parent) go.transform().SetPositionAndRotation(Vector3{0}, Identity());
    go.AddComponent<MeshFilter>().SetSharedMesh(chunk.mesh);
    auto& renderer = go.AddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(chunk.material);
    renderer.shadowCastingMode = key.castShadows ? ShadowCastingMode::On : ShadowCastingMode::Off;
    renderer.receiveShadows = key.receiveShadows;
    renderer.isStatic = true;
    out.push_back(&go);
  }
  for (MeshRenderer* r : merged) r->SetEnabled(false);
  return out;
}

}  // namespace engine
