#pragma once
/// Triangles to draw: positions, normals, texture coordinates, colours and one index list per sub-mesh (a sub-mesh
/// takes the renderer's material of the same index). Readable and rewritable at run time; the GPU copy is refreshed
/// on the next draw after a change. A crease is made by splitting vertices, so normals never blend across it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/math.h"

namespace engine {

struct GpuMesh;

class Mesh {
 public:
  Mesh() = default;
  explicit Mesh(std::string name) : name(std::move(name)) {}
  /// A copy of the data only; the copy gets its own GPU buffers.
  Mesh(const Mesh& other);
  Mesh& operator=(const Mesh& other);
  ~Mesh();

  std::string name;
  /// False for meshes whose vertices may not be rewritten (the body damage reports those).
  bool isReadable = true;
  /// A coarser stand-in that goes wherever this mesh goes: a renderer without a far mesh of its own draws it
  /// beyond its far distance. Not copied with the data.
  std::shared_ptr<Mesh> far;

  const std::vector<Vector3>& vertices() const { return _vertices; }
  const std::vector<Vector3>& normals() const { return _normals; }
  const std::vector<Vector2>& uv() const { return _uv; }
  const std::vector<Color>& colors() const { return _colors; }
  int vertexCount() const { return static_cast<int>(_vertices.size()); }

  /// Positions in the mesh's own axes, m. Bounds are not recomputed: call RecalculateBounds.
  void SetVertices(std::vector<Vector3> vertices);
  void SetNormals(std::vector<Vector3> normals);
  void SetUVs(std::vector<Vector2> uv);
  void SetColors(std::vector<Color> colors);

  int subMeshCount() const { return static_cast<int>(_subMeshes.size()); }
  void SetSubMeshCount(int count);
  /// Index triples, clockwise seen from the front (left-handed axes).
  void SetTriangles(std::vector<std::uint32_t> indices, int subMesh = 0);
  const std::vector<std::uint32_t>& GetTriangles(int subMesh = 0) const;
  /// All sub-meshes' triangles: for counting and ray tests.
  int triangleCount() const;

  /// Smooth normals from the triangles (area-weighted); split vertices keep hard edges.
  void RecalculateNormals();
  void RecalculateBounds();
  const Bounds& bounds() const { return _bounds; }
  void SetBounds(const Bounds& b) { _bounds = b; }

  /// Appends another mesh moved by `transform` as new sub-meshes, or into `intoSubMesh` when it is given.
  void Append(const Mesh& other, const Matrix4& transform, int intoSubMesh = -1);
  void Clear();

  /// Grows on every change; the renderer re-uploads when it differs from the uploaded one.
  std::uint64_t version() const { return _version; }
  /// The GPU side, made by the renderer on first draw.
  GpuMesh* gpu() const { return _gpu.get(); }
  void SetGpu(std::shared_ptr<GpuMesh> gpu) const { _gpu = std::move(gpu); }

 private:
  void Changed() { ++_version; }

  std::vector<Vector3> _vertices;
  std::vector<Vector3> _normals;
  std::vector<Vector2> _uv;
  std::vector<Color> _colors;
  std::vector<std::vector<std::uint32_t>> _subMeshes{1};
  Bounds _bounds;
  std::uint64_t _version = 1;
  mutable std::shared_ptr<GpuMesh> _gpu;
};

}  // namespace engine
