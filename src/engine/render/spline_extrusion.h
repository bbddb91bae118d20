#pragma once
/// Paths through points and shapes swept along them: roads, kerbs, verges and barriers are one cross-section
/// extruded along one path. The path is a Catmull-Rom curve through its points, sampled at an even spacing, with a
/// level right-hand side (no banking), so a road's cross-section stays square to gravity.
#include <cstdint>
#include <vector>

#include "engine/math/math.h"

namespace engine {

/// One sample of a path: where it is, which way it runs, and how far along it lies.
struct PathFrame {
  Vector3 position{0};       // m
  Vector3 forward{0, 0, 1};  // unit, along the path
  Vector3 right{1, 0, 0};    // unit, level, to the right of `forward`
  float distance = 0;        // m along the path from its first point
  Vector3 At(float side, float up) const { return position + right * side + kUp * up; }
};

class SplinePath {
 public:
  SplinePath() = default;
  /// A curve through `points` (at least two), closed back to the first point when `closed`, sampled every
  /// `spacing` m (the last step of an open path is shorter).
  SplinePath(std::vector<Vector3> points, bool closed, float spacing = 2);

  const std::vector<PathFrame>& frames() const { return _frames; }
  bool closed() const { return _closed; }
  float length() const { return _length; }  // m
  /// The frame at a distance along the path (wrapped round a closed path, clamped on an open one), interpolated.
  PathFrame FrameAt(float distance) const;
  /// The index of the frame nearest to `point` on the ground plane.
  std::size_t NearestFrame(const Vector3& point) const;
  /// Level distance from `point` to the path's centre line, m.
  float LateralDistance(const Vector3& point) const;

 private:
  std::vector<PathFrame> _frames;
  bool _closed = false;
  float _length = 0;
};

/// A vertex of a cross-section: its place beside and above the path (m) and its texture u.
struct ProfilePoint {
  float side = 0;  // m to the right of the path
  float up = 0;    // m above it
  float u = 0;
};

/// Triangle lists in plain arrays, grown by the extrusions and turned into a Mesh by the caller.
struct MeshData {
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector2> uv;
  std::vector<Color> colors;
  std::vector<std::uint32_t> indices;  // clockwise seen from the front

  std::uint32_t vertexCount() const { return static_cast<std::uint32_t>(vertices.size()); }
  void Append(const MeshData& other);
  void Clear();
};

namespace SplineExtrusion {

/// Sweeps the polyline `profile` along `frames[first..last]`. Each segment of the profile is its own flat-shaded
/// strip (split vertices), so its faces keep hard edges; a face looks toward the profile's left-hand normal, which
/// is up for a segment that runs to the right. The texture v runs along the path at `metresPerV` m per unit.
void Sweep(MeshData& out, const std::vector<PathFrame>& frames, std::size_t first, std::size_t last,
           const std::vector<ProfilePoint>& profile, float metresPerV, const Color& color, bool closeLoop = false);

}  // namespace SplineExtrusion

}  // namespace engine
