/*
 * Collects loose triangles and turns them into an indexed mesh. The shape methods all end in the
 * Triangle overload with three colours, which filters its input and stores three corners and one
 * sub-mesh number, so triangle t owns corners t * 3 to t * 3 + 2. Build then makes two passes: the
 * first lists the faces that touch each rounded point, the second gives each corner a normal from
 * those faces and merges equal corners. Build leaves the gathered triangles unchanged, so more can
 * be added and built again.
 */
#include "engine/render/mesh_builder.h"

#include <cmath>
#include <map>
#include <tuple>
#include <unordered_map>

namespace engine {

namespace {

/// Positions closer than a tenth of a millimetre are one point.
constexpr float kWeldScale = 1e4F;

// The sub-mesh is part of the key, so faces of different sub-meshes are never averaged together at
// a point they share.
struct PointKey {
  std::int64_t x, y, z;
  int subMesh;
  bool operator==(const PointKey&) const = default;
};

// Different points may share a hash; operator== tells them apart, so a clash costs only time.
struct PointKeyHash {
  std::size_t operator()(const PointKey& k) const {
    std::size_t h = static_cast<std::size_t>(k.x) * 73856093u;
    h ^= static_cast<std::size_t>(k.y) * 19349663u;
    h ^= static_cast<std::size_t>(k.z) * 83492791u;
    h ^= static_cast<std::size_t>(k.subMesh) * 2654435761u;
    return h;
  }
};

// Rounds to whole weld steps: 1.00004 and 0.99996 both give 10000 and count as one point.
PointKey KeyOf(const Vector3& p, int subMesh) {
  return {std::llround(p.x * kWeldScale), std::llround(p.y * kWeldScale), std::llround(p.z * kWeldScale), subMesh};
}

}  // namespace

void MeshBuilder::Triangle(int subMesh, const Vector3& a, const Vector3& b, const Vector3& c, const Color& ca,
                           const Color& cb, const Color& cc) {
  if (subMesh < 0 || subMesh >= _subMeshCount) return;
  // The cross product is twice the area. Dropping tiny triangles here matters to Build, which
  // normalizes every stored face normal and needs a length above zero.
  if (glm::length(glm::cross(b - a, c - a)) < 1e-9F) return;
  _corners.push_back({a, ca});
  _corners.push_back({b, cb});
  _corners.push_back({c, cc});
  _triangleSubMesh.push_back(subMesh);
}

void MeshBuilder::Quad(int subMesh, const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                       const Color& color) {
  // Both halves share the diagonal from a to c. If two neighbouring corners coincide, one half has
  // no area and is dropped, leaving a single triangle.
  Triangle(subMesh, a, b, c, color);
  Triangle(subMesh, a, c, d, color);
}

void MeshBuilder::TriangleFacing(int subMesh, Vector3 a, Vector3 b, Vector3 c, const Vector3& outward,
                                 const Color& color) {
  if (glm::dot(glm::cross(b - a, c - a), outward) < 0) std::swap(b, c);
  Triangle(subMesh, a, b, c, color);
}

void MeshBuilder::QuadFacing(int subMesh, const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                             const Vector3& outward, const Color& color) {
  // The sum of both halves' normals still gives a direction when one half has no area or the quad
  // is slightly bent.
  const Vector3 n = glm::cross(b - a, c - a) + glm::cross(c - a, d - a);
  if (glm::dot(n, outward) < 0) {
    // The same ring walked backwards from a, which turns the front to the other side.
    Quad(subMesh, a, d, c, b, color);
  } else {
    Quad(subMesh, a, b, c, d, color);
  }
}

void MeshBuilder::Box(int subMesh, const Matrix4& transform, const Vector3& size, const Color& color) {
  const Vector3 h = size * 0.5F;
  auto at = [&](float sx, float sy, float sz) { return Vector3(transform * Vector4(sx * h.x, sy * h.y, sz * h.z, 1)); };
  const Vector3 centre = at(0, 0, 0);
  const Vector3 axes[3] = {kRight, kUp, kForward};
  for (int axis = 0; axis < 3; ++axis) {
    for (float side : {-1.0F, 1.0F}) {
      // The other two axes, in cyclic order: for axis 1 they are 2 and 0. The four corners go
      // round the face in order, but the winding differs from side to side, so QuadFacing settles
      // it.
      const int u = (axis + 1) % 3, v = (axis + 2) % 3;
      Vector3 corner[4];
      const float us[4] = {-1, 1, 1, -1}, vs[4] = {-1, -1, 1, 1};
      for (int k = 0; k < 4; ++k) {
        Vector3 s{0};
        s[axis] = side;
        s[u] = us[k];
        s[v] = vs[k];
        corner[k] = at(s.x, s.y, s.z);
      }
      // Taken after the transform, so the outward direction also holds for a rotated or mirrored
      // box.
      const Vector3 faceCentre = at(axes[axis].x * side, axes[axis].y * side, axes[axis].z * side);
      QuadFacing(subMesh, corner[0], corner[1], corner[2], corner[3], faceCentre - centre, color);
    }
  }
}

void MeshBuilder::Grid(const std::vector<std::vector<Vector3>>& rows, bool closedRows, bool flip,
                       const std::function<int(int, int)>& subMeshOf, const std::function<Color(int, int)>& colorOf) {
  for (std::size_t r = 0; r + 1 < rows.size(); ++r) {
    const auto& a = rows[r];
    const auto& b = rows[r + 1];
    const std::size_t n = std::min(a.size(), b.size());
    // With an empty row n - 1 wraps round to a huge number; the n > 1 test in the loop stops that
    // from running.
    const std::size_t columns = closedRows ? n : n - 1;
    for (std::size_t c = 0; c < columns && n > 1; ++c) {
      // Wraps only for closed rows: with 8 points, column 7 joins back to 0. Open rows stop one
      // column earlier.
      const std::size_t c2 = (c + 1) % n;
      const int sub = subMeshOf(static_cast<int>(r), static_cast<int>(c));
      if (sub < 0) continue;
      auto color = [&](std::size_t row, std::size_t column) {
        return colorOf ? colorOf(static_cast<int>(row), static_cast<int>(column)) : kWhite;
      };
      const Color ca = color(r, c);
      const Color cb = color(r + 1, c);
      const Color cc = color(r + 1, c2);
      const Color cd = color(r, c2);
      // (b - a) × (c - a) is the front, so a, next row, next row's next point, next point runs clockwise.
      if (flip) {
        Triangle(sub, a[c], a[c2], b[c2], ca, cd, cc);
        Triangle(sub, a[c], b[c2], b[c], ca, cc, cb);
      } else {
        Triangle(sub, a[c], b[c], b[c2], ca, cb, cc);
        Triangle(sub, a[c], b[c2], a[c2], ca, cc, cd);
      }
    }
  }
}

void MeshBuilder::Revolve(int subMesh, const std::vector<Vector2>& profile, int segments, bool flip, const Color& color,
                          const Matrix4& transform) {
  std::vector<std::vector<Vector3>> rows;
  for (int s = 0; s <= segments; ++s) {
    // The last row repeats the first. The remainder makes its angle exactly 0 instead of nearly
    // 2π, so the seam points match and weld. With 4 segments the angles are 0, 90, 180, 270 and 0
    // degrees.
    const float angle = 2 * kPi * static_cast<float>(s % segments) / static_cast<float>(segments);
    std::vector<Vector3> row;
    row.reserve(profile.size());
    for (const Vector2& p : profile) {
      row.push_back(Vector3(transform * Vector4(p.x, p.y * std::cos(angle), p.y * std::sin(angle), 1)));
    }
    rows.push_back(std::move(row));
  }
  // Each row is one copy of the profile, so rows stay open; the repeated last row closes the
  // surface round the axis. Where the radius is 0 the rows meet in a point, and Triangle drops the
  // halves without area.
  Grid(
      rows, false, flip, [subMesh](int, int) { return subMesh; }, [color](int, int) { return color; });
}

void MeshBuilder::Append(const MeshBuilder& other, const Matrix4& transform) {
  const bool mirrors = glm::determinant(Matrix4(transform)) < 0;
  for (std::size_t t = 0; t < other._triangleSubMesh.size(); ++t) {
    const Corner* c = &other._corners[t * 3];
    auto at = [&](int k) { return Vector3(transform * Vector4(c[k].position, 1)); };
    if (mirrors) {
      // Swapping two corners undoes the turn that mirroring gives the winding; their colours must
      // swap with them.
      Triangle(other._triangleSubMesh[t], at(0), at(2), at(1), c[0].color, c[2].color, c[1].color);
    } else {
      Triangle(other._triangleSubMesh[t], at(0), at(1), at(2), c[0].color, c[1].color, c[2].color);
    }
  }
}

// A box shows the result: its faces meet at 90 degrees, above the default crease, so each of its 8
// points keeps three normals and 12 triangles yield 24 vertices.
std::shared_ptr<Mesh> MeshBuilder::Build(std::string name, float creaseDegrees) const {
  const std::size_t triangles = _triangleSubMesh.size();
  std::vector<Vector3> faceNormal(triangles);  // length = twice the area
  std::unordered_map<PointKey, std::vector<std::uint32_t>, PointKeyHash> facesAt;
  for (std::size_t t = 0; t < triangles; ++t) {
    const Vector3& a = _corners[t * 3].position;
    const Vector3& b = _corners[t * 3 + 1].position;
    const Vector3& c = _corners[t * 3 + 2].position;
    faceNormal[t] = glm::cross(b - a, c - a);
    for (int k = 0; k < 3; ++k) {
      facesAt[KeyOf(_corners[t * 3 + k].position, _triangleSubMesh[t])].push_back(static_cast<std::uint32_t>(t));
    }
  }
  // Comparing cosines avoids an acos for each pair. At 40 degrees the limit is about 0.766: faces
  // 30 degrees apart (0.866) blend, faces 45 degrees apart (0.707) do not.
  const float cosCrease = std::cos(creaseDegrees * kDeg2Rad);

  std::vector<Vector3> vertices, normals;
  std::vector<Color> colors;
  std::vector<std::vector<std::uint32_t>> indices(static_cast<std::size_t>(_subMeshCount));
  // Corners with the same point, shading normal and colour become one vertex.
  std::map<std::tuple<std::int64_t, std::int64_t, std::int64_t, int, int, int, std::uint32_t>, std::uint32_t> welded;
  for (std::size_t t = 0; t < triangles; ++t) {
    const int sub = _triangleSubMesh[t];
    const Vector3 own = glm::normalize(faceNormal[t]);
    for (int k = 0; k < 3; ++k) {
      const Corner& corner = _corners[t * 3 + k];
      Vector3 sum{0};
      for (std::uint32_t s : facesAt[KeyOf(corner.position, sub)]) {
        const Vector3 other = glm::normalize(faceNormal[s]);
        // Each face is compared with this corner's own face, not with its neighbours in a chain.
        // The sum uses unnormalized normals, so larger faces count for more.
        if (glm::dot(other, own) >= cosCrease) sum += faceNormal[s];
      }
      // Faces turned opposite ways can cancel out when the crease angle is large; the corner then
      // keeps its face's normal.
      const Vector3 n = glm::length(sum) > 1e-12F ? glm::normalize(sum) : own;
      const PointKey p = KeyOf(corner.position, sub);
      // Packs the colour into one byte per channel, so shades that differ by less than a step can
      // merge: 0.5 becomes 127.
      const auto colorKey = (static_cast<std::uint32_t>(corner.color.r * 255) << 24) |
                            (static_cast<std::uint32_t>(corner.color.g * 255) << 16) |
                            (static_cast<std::uint32_t>(corner.color.b * 255) << 8) |
                            static_cast<std::uint32_t>(corner.color.a * 255);
      // Normals are compared in thousandths. The z part runs from -1000 to 1000, and a factor of
      // 4096 on y leaves room for it, so two different pairs cannot give the same number.
      const auto key = std::make_tuple(
          p.x, p.y, p.z, sub, static_cast<int>(std::lround(n.x * 1000)),
          static_cast<int>(std::lround(n.y * 1000)) * 4096 + static_cast<int>(std::lround(n.z * 1000)), colorKey);
      // The size before the push is the index the new vertex will get. Later corners with the same
      // key reuse it and take on the first one's exact position, normal and colour.
      auto [it, added] = welded.try_emplace(key, static_cast<std::uint32_t>(vertices.size()));
      if (added) {
        vertices.push_back(corner.position);
        normals.push_back(n);
        colors.push_back(corner.color);
      }
      indices[static_cast<std::size_t>(sub)].push_back(it->second);
    }
  }

  auto mesh = std::make_shared<Mesh>(std::move(name));
  // Read before the move below empties the array.
  const std::size_t count = vertices.size();
  mesh->SetVertices(std::move(vertices));
  mesh->SetNormals(std::move(normals));
  mesh->SetColors(std::move(colors));
  mesh->SetUVs(std::vector<Vector2>(count, Vector2{0.5F}));
  mesh->SetSubMeshCount(_subMeshCount);
  for (int s = 0; s < _subMeshCount; ++s) mesh->SetTriangles(std::move(indices[static_cast<std::size_t>(s)]), s);
  mesh->RecalculateBounds();
  return mesh;
}

}  // namespace engine
