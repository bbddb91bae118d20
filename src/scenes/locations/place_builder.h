#pragma once
/// Gathers a place's static geometry and colliders while it is being made, and then creates them as few objects:
/// drawn geometry is merged by material into square chunks (so the renderer culls whole chunks by frustum and
/// distance), each with an optional simpler far model; colliders are merged by surface and tag.
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/spline_extrusion.h"
#include "engine/scene/game_object.h"
#include "scenes/locations/location_description.h"

namespace Scenes::Locations {

/// How one material of a place is drawn.
struct SurfaceStyle {
  std::shared_ptr<engine::Material> material;
  bool castShadows = false;
  float drawDistance = 0;  // m; 0: the quality level's distance
  float farDistance = 90;  // m beyond which a chunk draws its far model, when it has one
  float chunkSize = 0;     // m a side of its chunks; 0: the builder's
};

class PlaceBuilder {
 public:
  explicit PlaceBuilder(float chunkSize = 96) : _chunkSize(chunkSize) {}

  /// The colours of the place being made.
  PlacePalette palette;

  /// A new drawing layer; returns its handle for Add.
  int AddSurface(SurfaceStyle style);
  /// Geometry in world axes; `far` (optional) is drawn instead beyond the surface's far distance.
  void Add(int surface, const engine::MeshData& world, const engine::MeshData* far = nullptr);
  /// Geometry in its own axes, placed by `toWorld`.
  void Add(int surface, const engine::MeshData& local, const engine::Matrix4& toWorld,
           const engine::MeshData* farLocal = nullptr);

  /// Solid triangles in world axes, of the ground material `surface` (its physic material's name), on objects
  /// tagged `tag` (the drift scorer counts only ground tagged "Road").
  void AddMeshCollider(const engine::MeshData& world, const std::string& surface, const std::string& tag = {});
  /// A solid box (m) turned by `yaw` degrees about y.
  void AddBox(const engine::Vector3& centre, const engine::Vector3& size, float yaw, const std::string& surface);

  /// Creates everything gathered under one new object named `name` in the active scene, and returns it.
  engine::GameObject& Finish(const std::string& name);
  /// Creates only the drawn geometry, under `parent` (a picture of the place needs nothing solid).
  engine::GameObject& FinishDrawn(const std::string& name, engine::Transform& parent);

  int triangleCount() const;

 private:
  struct Chunk {
    engine::MeshData near;
    engine::MeshData far;
    bool hasFar = false;
  };
  struct Box {
    engine::Vector3 centre, size;
    float yaw;
    std::string surface;
  };
  using ChunkKey = std::tuple<int, int, int>;  // surface, cell x, cell z

  ChunkKey KeyOf(int surface, const engine::MeshData& world) const;
  void CreateChunks(engine::GameObject& root);
  void CreateSolids(engine::GameObject& root);
  void Clear();

  float _chunkSize;
  std::vector<SurfaceStyle> _surfaces;
  std::map<ChunkKey, Chunk> _chunks;
  std::map<std::pair<std::string, std::string>, engine::MeshData> _colliders;  // (surface, tag) → triangles
  std::vector<Box> _boxes;
};

/// `local` moved into world axes by `toWorld` (normals follow, winding flips under a mirror).
engine::MeshData Transformed(const engine::MeshData& local, const engine::Matrix4& toWorld);

}  // namespace Scenes::Locations
