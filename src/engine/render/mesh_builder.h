#pragma once
/// Gathers triangles for a mesh made in code (lofts, surfaces of revolution, boxes), each into a chosen sub-mesh
/// with its own colour, then welds them and shades them smoothly except across creases: edges where two faces meet
/// at more than a crease angle, or where the sub-mesh changes, keep split vertices and so stay sharp.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/mesh.h"

namespace engine {

inline constexpr Color kWhite{1, 1, 1, 1};

class MeshBuilder {
 public:
  explicit MeshBuilder(int subMeshCount = 1) : _subMeshCount(subMeshCount) {}

  int subMeshCount() const { return _subMeshCount; }
  int triangleCount() const { return static_cast<int>(_corners.size() / 3); }

  /// One triangle, clockwise seen from its front. Degenerate triangles (no area) are dropped.
  void Triangle(int subMesh, const Vector3& a, const Vector3& b, const Vector3& c, const Color& color = kWhite) {
    Triangle(subMesh, a, b, c, color, color, color);
  }
  /// The same with a colour at each corner.
  void Triangle(int subMesh, const Vector3& a, const Vector3& b, const Vector3& c, const Color& ca, const Color& cb,
                const Color& cc);
  /// a, b, c, d in order round the quad, clockwise seen from its front.
  void Quad(int subMesh, const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
            const Color& color = kWhite);
  /// A triangle or quad turned so that its front faces `outward`.
  void TriangleFacing(int subMesh, Vector3 a, Vector3 b, Vector3 c, const Vector3& outward,
                      const Color& color = kWhite);
  void QuadFacing(int subMesh, const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                  const Vector3& outward, const Color& color = kWhite);

  /// A box of `size` m moved by `transform` (its centre at the transform's origin).
  void Box(int subMesh, const Matrix4& transform, const Vector3& size, const Color& color = kWhite);

  /// A grid surface through `rows` of points (every row the same length): quads between neighbouring rows, each
  /// row's points joined in order (and back to the first when `closedRows`). `subMeshOf(row, column)` chooses the
  /// sub-mesh of the quad that starts at that point, or -1 to leave it out; `colorOf(row, column)` is the colour of
  /// that point. Quads face the side where (next row − row) × (next point − point) points; pass `flip` for the other
  /// side.
  void Grid(const std::vector<std::vector<Vector3>>& rows, bool closedRows, bool flip,
            const std::function<int(int row, int column)>& subMeshOf,
            const std::function<Color(int row, int column)>& colorOf = {});

  /// A surface of revolution about the x axis: `profile` holds (x, radius) points, swept through `segments`
  /// steps round the axis. The front faces away from the axis where the profile runs toward +x; `flip` turns it.
  void Revolve(int subMesh, const std::vector<Vector2>& profile, int segments, bool flip = false,
               const Color& color = kWhite, const Matrix4& transform = Matrix4{1});

  /// Appends everything gathered by `other`, moved by `transform`, keeping its sub-mesh numbers. A mirroring
  /// transform (negative determinant) keeps each face's front to the outside.
  void Append(const MeshBuilder& other, const Matrix4& transform = Matrix4{1});

  /// The welded mesh with smooth normals; faces meeting at more than `creaseDegrees` keep a hard edge.
  std::shared_ptr<Mesh> Build(std::string name, float creaseDegrees = 40) const;

 private:
  struct Corner {
    Vector3 position;
    Color color;
  };
  int _subMeshCount;
  std::vector<Corner> _corners;       // three per triangle
  std::vector<int> _triangleSubMesh;  // one per triangle
};

}  // namespace engine
