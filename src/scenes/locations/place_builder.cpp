/*
 * Collects static geometry and collision shapes in keyed maps, then turns each entry into one game
 * object when the place is finished. Surfaces are registered first, because the handle from
 * AddSurface is the index that later picks the material and chunk size. The Add calls fill the
 * chunks, AddMeshCollider and AddBox fill the solids, and Finish or FinishDrawn creates the
 * objects and empties those containers. The surfaces survive this, so their handles stay valid for
 * another batch.
 */
#include "scenes/locations/place_builder.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/physic_material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"

namespace Scenes::Locations {

using engine::MeshData;

namespace {

std::shared_ptr<engine::Mesh> ToMesh(const MeshData& data, const std::string& name) {
  auto mesh = std::make_shared<engine::Mesh>(name);
  mesh->SetVertices(data.vertices);
  mesh->SetNormals(data.normals);
  mesh->SetUVs(data.uv);
  mesh->SetColors(data.colors);
  mesh->SetTriangles(data.indices);
  mesh->RecalculateBounds();
  mesh->isReadable = false;
  return mesh;
}

}  // namespace

MeshData Transformed(const MeshData& local, const engine::Matrix4& toWorld) {
  MeshData out = local;
  // The inverse transpose keeps normals perpendicular under uneven scale: with x scaled by 2, the
  // direction (1, 1, 0) becomes (0.5, 1, 0) before normalising. This needs an invertible toWorld.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(toWorld)));
  for (auto& v : out.vertices) v = engine::Vector3(toWorld * engine::Vector4(v, 1));
  for (auto& n : out.normals) n = glm::normalize(normalMatrix * n);
  // A negative determinant means a mirror, which would turn faces inside out; reordering (0, 1, 2)
  // to (0, 2, 1) restores their facing.
  if (glm::determinant(glm::mat3(toWorld)) < 0) {
    for (std::size_t i = 0; i + 2 < out.indices.size(); i += 3) std::swap(out.indices[i + 1], out.indices[i + 2]);
  }
  return out;
}

int PlaceBuilder::AddSurface(SurfaceStyle style) {
  _surfaces.push_back(std::move(style));
  return static_cast<int>(_surfaces.size()) - 1;
}

// Chooses one cell from the middle of the piece's bounding box, so a piece is never split, even
// when it is larger than a chunk.
PlaceBuilder::ChunkKey PlaceBuilder::KeyOf(int surface, const MeshData& world) const {
  engine::Vector3 lo{1e30F}, hi{-1e30F};
  for (const auto& v : world.vertices) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  const engine::Vector3 c = (lo + hi) * 0.5F;
  const float own = _surfaces[static_cast<std::size_t>(surface)].chunkSize;
  const float size = own > 0 ? own : _chunkSize;
  // Floor, not a plain cast, keeps cells equal across zero: with 96 m chunks, x = -10 gives cell
  // -1, where truncation would give 0.
  return {surface, static_cast<int>(std::floor(c.x / size)), static_cast<int>(std::floor(c.z / size))};
}

void PlaceBuilder::Add(int surface, const MeshData& world, const MeshData* far) {
  if (world.vertices.empty()) return;
  Chunk& chunk = _chunks[KeyOf(surface, world)];
  chunk.near.Append(world);
  // A piece without a far model contributes its near one, otherwise it would vanish when the rest
  // of its chunk switches to far.
  chunk.far.Append(far ? *far : world);
  chunk.hasFar = chunk.hasFar || far != nullptr;
}

void PlaceBuilder::Add(int surface, const MeshData& local, const engine::Matrix4& toWorld, const MeshData* farLocal) {
  const MeshData world = Transformed(local, toWorld);
  if (farLocal) {
    const MeshData far = Transformed(*farLocal, toWorld);
    Add(surface, world, &far);
  } else {
    Add(surface, world);
  }
}

void PlaceBuilder::AddMeshCollider(const MeshData& world, const std::string& surface, const std::string& tag) {
  MeshData& into = _colliders[{surface, tag}];
  // Taken before the insertion, so that indices shift past the vertices already there: after 4
  // vertices, index 0 becomes 4.
  const std::uint32_t base = into.vertexCount();
  into.vertices.insert(into.vertices.end(), world.vertices.begin(), world.vertices.end());
  for (std::uint32_t i : world.indices) into.indices.push_back(base + i);
}

void PlaceBuilder::AddBox(const engine::Vector3& centre, const engine::Vector3& size, float yaw,
                          const std::string& surface) {
  _boxes.push_back({centre, size, yaw, surface});
}

int PlaceBuilder::triangleCount() const {
  std::size_t n = 0;
  // Counts near models only, and returns 0 once the builder has been finished.
  for (const auto& [key, chunk] : _chunks) n += chunk.near.indices.size() / 3;
  return static_cast<int>(n);
}

engine::GameObject& PlaceBuilder::Finish(const std::string& name) {
  engine::GameObject& root = engine::CreateGameObject(name);
  CreateChunks(root);
  CreateSolids(root);
  Clear();
  return root;
}

// Colliders and boxes gathered so far are discarded here without being created.
engine::GameObject& PlaceBuilder::FinishDrawn(const std::string& name, engine::Transform& parent) {
  engine::GameObject& root = engine::CreateGameObject(name, &parent);
  CreateChunks(root);
  Clear();
  return root;
}

void PlaceBuilder::CreateChunks(engine::GameObject& root) {
  for (auto& [key, chunk] : _chunks) {
    const SurfaceStyle& style = _surfaces[static_cast<std::size_t>(std::get<0>(key))];
    engine::GameObject& go = engine::CreateGameObject(style.material->name + " chunk", &root.transform());
    go.AddComponent<engine::MeshFilter>().SetSharedMesh(ToMesh(chunk.near, go.name()));
    auto& renderer = go.AddComponent<engine::MeshRenderer>();
    renderer.SetSharedMaterial(style.material);
    renderer.shadowCastingMode = style.castShadows ? engine::ShadowCastingMode::On : engine::ShadowCastingMode::Off;
    renderer.isStatic = true;
    renderer.drawDistance = style.drawDistance;
    if (chunk.hasFar) {
      renderer.farMesh = ToMesh(chunk.far, go.name() + " far");
      renderer.farDistance = style.farDistance;
    }
  }
}

void PlaceBuilder::CreateSolids(engine::GameObject& root) {
  // Ground materials are told apart by name, so each surface gets one shared material.
  std::map<std::string, engine::PhysicMaterialPtr> materials;
  const auto materialOf = [&](const std::string& surface) {
    auto& m = materials[surface];
    if (!m) m = engine::MakePhysicMaterial(surface);
    return m;
  };
  for (auto& [key, data] : _colliders) {
    engine::GameObject& go = engine::CreateGameObject(key.first + " ground", &root.transform());
    if (!key.second.empty()) go.SetTag(key.second);
    // Moves the arrays out of _colliders, so this can run only once per batch; Finish clears the
    // emptied entries afterwards.
    auto& collider = go.AddComponent<engine::MeshCollider>(std::move(data.vertices), std::move(data.indices));
    collider.material = materialOf(key.first);
  }
  for (const Box& box : _boxes) {
    engine::GameObject& go = engine::CreateGameObject(box.surface + " block", &root.transform());
    go.transform().SetPosition(box.centre);
    go.transform().SetRotation(engine::Euler(0, box.yaw, 0));
    // The collider is centred on its object, which stands at the box's centre, so yaw turns the
    // box about its own middle.
    go.AddComponent<engine::BoxCollider>(engine::Vector3{0}, box.size).material = materialOf(box.surface);
  }
}

void PlaceBuilder::Clear() {
  _chunks.clear();
  _colliders.clear();
  _boxes.clear();
}

}  // namespace Scenes::Locations
