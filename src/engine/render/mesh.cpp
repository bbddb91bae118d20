/*
 * Stores a mesh's vertex arrays and index lists and offers the operations that rewrite them. The
 * setters move their arguments in and end in Changed(), which raises the version that the renderer
 * compares. They leave normals and bounds as they were, so code that sets new positions calls
 * RecalculateNormals and RecalculateBounds afterwards, once the triangles are in place. Append
 * recomputes the bounds itself. The list of sub-meshes never falls below one entry.
 */
#include "engine/render/mesh.h"

#include <algorithm>

namespace engine {

Mesh::Mesh(const Mesh& other)
    : name(other.name),
      isReadable(other.isReadable),
      _vertices(other._vertices),
      _normals(other._normals),
      _uv(other._uv),
      _colors(other._colors),
      _subMeshes(other._subMeshes),
      _bounds(other._bounds) {}

Mesh& Mesh::operator=(const Mesh& other) {
  if (this == &other) return *this;
  name = other.name;
  isReadable = other.isReadable;
  _vertices = other._vertices;
  _normals = other._normals;
  _uv = other._uv;
  _colors = other._colors;
  _subMeshes = other._subMeshes;
  _bounds = other._bounds;
  // The target keeps its own _gpu, far and version. Raising its own version, rather than taking
  // over the other's, makes sure that the number differs from the one before the assignment.
  Changed();
  return *this;
}

Mesh::~Mesh() = default;

void Mesh::SetVertices(std::vector<Vector3> vertices) {
  _vertices = std::move(vertices);
  Changed();
}
void Mesh::SetNormals(std::vector<Vector3> normals) {
  _normals = std::move(normals);
  Changed();
}
void Mesh::SetUVs(std::vector<Vector2> uv) {
  _uv = std::move(uv);
  Changed();
}
void Mesh::SetColors(std::vector<Color> colors) {
  _colors = std::move(colors);
  Changed();
}

void Mesh::SetSubMeshCount(int count) {
  _subMeshes.resize(static_cast<std::size_t>(std::max(count, 1)));
  Changed();
}

void Mesh::SetTriangles(std::vector<std::uint32_t> indices, int subMesh) {
  if (subMesh < 0) return;
  // Grows the list as needed: index 3 on a mesh with one sub-mesh leaves 1 and 2 empty.
  if (subMesh >= subMeshCount()) _subMeshes.resize(static_cast<std::size_t>(subMesh) + 1);
  // Drops a trailing partial triangle, so 8 indices become 6 and triangleCount can divide by three
  // exactly.
  indices.resize(indices.size() - indices.size() % 3);
  _subMeshes[static_cast<std::size_t>(subMesh)] = std::move(indices);
  Changed();
}

const std::vector<std::uint32_t>& Mesh::GetTriangles(int subMesh) const {
  // Static, so the reference returned for an index out of range outlives the call.
  static const std::vector<std::uint32_t> kNone;
  if (subMesh < 0 || subMesh >= subMeshCount()) return kNone;
  return _subMeshes[static_cast<std::size_t>(subMesh)];
}

int Mesh::triangleCount() const {
  std::size_t n = 0;
  for (const auto& s : _subMeshes) n += s.size() / 3;
  return static_cast<int>(n);
}

void Mesh::RecalculateNormals() {
  std::vector<Vector3> normals(_vertices.size(), Vector3{0});
  const auto count = static_cast<std::uint32_t>(_vertices.size());
  for (const auto& indices : _subMeshes) {
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
      // SetTriangles does not check indices against the vertex count, so triangles that point past
      // the array are skipped here.
      if (a >= count || b >= count || c >= count) continue;
      // Clockwise front faces in left-handed axes: (b - a) × (c - a) points out of the front. Its length is twice
      // the area, which weights large faces more.
      const Vector3 n = glm::cross(_vertices[b] - _vertices[a], _vertices[c] - _vertices[a]);
      normals[a] += n;
      normals[b] += n;
      normals[c] += n;
    }
  }
  for (auto& n : normals) {
    const float len = glm::length(n);
    // A vertex that no triangle uses, or whose face normals cancel out, has no length to divide by
    // and gets kUp.
    n = len > 1e-12F ? n / len : kUp;
  }
  _normals = std::move(normals);
  Changed();
}

void Mesh::RecalculateBounds() {
  if (_vertices.empty()) {
    _bounds = {};
    return;
  }
  // Starting from a real vertex keeps the origin out of the box when the mesh lies away from it.
  Vector3 lo = _vertices.front(), hi = _vertices.front();
  for (const auto& v : _vertices) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  _bounds = Bounds::FromMinMax(lo, hi);
}

void Mesh::Append(const Mesh& other, const Matrix4& transform, int intoSubMesh) {
  // Must be read before vertices are added: with 100 vertices here, the other mesh's index 2
  // becomes 102.
  const auto base = static_cast<std::uint32_t>(_vertices.size());
  // The inverse transpose keeps normals square to the surface under uneven scale: scale (2, 1, 1)
  // doubles x in positions but halves it in normals.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  const bool hadNormals = !_normals.empty() || base == 0;
  const bool hadUv = !_uv.empty() || base == 0;
  const bool hadColors = !_colors.empty() || base == 0;
  // Channels that only one side has are filled with neutral values so the arrays stay parallel.
  if (!other._normals.empty() && !hadNormals) _normals.resize(base, kUp);
  if (!other._uv.empty() && !hadUv) _uv.resize(base, Vector2{0});
  if (!other._colors.empty() && !hadColors) _colors.resize(base, Color{1, 1, 1, 1});
  for (std::size_t i = 0; i < other._vertices.size(); ++i) {
    _vertices.push_back(Vector3(transform * Vector4(other._vertices[i], 1)));
    if (!_normals.empty() || !other._normals.empty()) {
      _normals.push_back(i < other._normals.size() ? glm::normalize(normalMatrix * other._normals[i]) : kUp);
    }
    if (!_uv.empty() || !other._uv.empty()) _uv.push_back(i < other._uv.size() ? other._uv[i] : Vector2{0});
    if (!_colors.empty() || !other._colors.empty()) {
      _colors.push_back(i < other._colors.size() ? other._colors[i] : Color{1, 1, 1, 1});
    }
  }
  // A mirrored transform turns faces inside out; swapping two corners keeps them facing out.
  const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
  for (int s = 0; s < other.subMeshCount(); ++s) {
    std::vector<std::uint32_t> indices;
    const auto& src = other.GetTriangles(s);
    indices.reserve(src.size());
    for (std::size_t i = 0; i + 2 < src.size(); i += 3) {
      indices.push_back(src[i] + base);
      indices.push_back(src[mirrored ? i + 2 : i + 1] + base);
      indices.push_back(src[mirrored ? i + 1 : i + 2] + base);
    }
    // An untouched mesh has its empty first list filled instead of left in front. A two-part mesh
    // appended to an empty one becomes sub-meshes 0 and 1; appended to a two-part mesh it becomes
    // 2 and 3.
    const bool firstFill = base == 0 && subMeshCount() == 1 && _subMeshes[0].empty();
    const int target = intoSubMesh >= 0 ? intoSubMesh : (firstFill ? s : subMeshCount());
    if (target >= subMeshCount()) _subMeshes.resize(static_cast<std::size_t>(target) + 1);
    auto& dst = _subMeshes[static_cast<std::size_t>(target)];
    dst.insert(dst.end(), indices.begin(), indices.end());
  }
  RecalculateBounds();
  Changed();
}

void Mesh::Clear() {
  _vertices.clear();
  _normals.clear();
  _uv.clear();
  _colors.clear();
  _subMeshes.assign(1, {});
  _bounds = {};
  Changed();
}

}  // namespace engine
