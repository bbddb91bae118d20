/*
 * Turns control points into evenly spaced frames and sweeps cross-sections along such frames into
 * triangle arrays. The SplinePath constructor does all the sampling; FrameAt, NearestFrame and
 * LateralDistance only read the stored frames. Sweep takes the frames and not the path, so the
 * caller must pass closeLoop for a full loop, whose frames don't repeat the first one at the end.
 * It appends to its output, so several sweeps can build up one MeshData.
 */
#include "engine/render/spline_extrusion.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Runs from p1 at t = 0 to p2 at t = 1; p0 and p3 only shape the bend. The slope at p1 is half of
// p2 - p0, which lets neighbouring segments join smoothly.
Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return 0.5F * ((2.0F * p1) + (-p0 + p2) * t + (2.0F * p0 - 5.0F * p1 + 4.0F * p2 - p3) * t2 +
                 (-p0 + 3.0F * p1 - 3.0F * p2 + p3) * t3);
}

// The cross product with up is level by construction, but shrinks to nothing as the path turns
// vertical; kRight then stands in, to avoid dividing by almost zero.
Vector3 LevelRight(const Vector3& forward) {
  const Vector3 r = glm::cross(kUp, forward);
  const float len = glm::length(r);
  return len > 1e-5F ? r / len : kRight;
}

}  // namespace

SplinePath::SplinePath(std::vector<Vector3> points, bool closed, float spacing) : _closed(closed) {
  // Such input leaves a path with no frames and length 0, which the query methods have to allow
  // for.
  if (points.size() < 2 || spacing <= 0) return;
  const std::size_t n = points.size();
  // Lets the curve ask for neighbours beyond the ends. With 4 points, index -1 gives point 3 and 4
  // gives point 0 on a loop; an open path repeats its end point instead.
  const auto at = [&](std::ptrdiff_t i) -> const Vector3& {
    if (closed) return points[static_cast<std::size_t>((i % static_cast<std::ptrdiff_t>(n) + n) % n)];
    return points[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(i, 0, static_cast<std::ptrdiff_t>(n) - 1))];
  };
  // A dense polyline first, then even steps along it.
  std::vector<Vector3> dense;
  const std::size_t segments = closed ? n : n - 1;
  constexpr int kSub = 24;
  for (std::size_t s = 0; s < segments; ++s) {
    const auto i = static_cast<std::ptrdiff_t>(s);
    for (int k = 0; k < kSub; ++k) {
      dense.push_back(CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), static_cast<float>(k) / kSub));
    }
  }
  // The loops above stop short of t = 1, so the end point is still missing. On a loop it is the
  // start again, which makes the length include the closing stretch.
  dense.push_back(closed ? dense.front() : points.back());

  std::vector<float> along(dense.size(), 0);
  for (std::size_t i = 1; i < dense.size(); ++i) along[i] = along[i - 1] + glm::length(dense[i] - dense[i - 1]);
  _length = along.back();
  // Rounds the number of steps up and then spreads them evenly: 10 m at a spacing of 3 gives 4
  // steps of 2.5 m. The small subtraction keeps rounding noise from adding a step when the length
  // is a multiple of the spacing.
  const int steps = std::max(1, static_cast<int>(std::ceil(_length / spacing - 1e-4F)));
  // Never reset between samples: distances only grow, so one walk along the polyline serves them
  // all.
  std::size_t seg = 0;
  for (int k = 0; k <= steps; ++k) {
    if (closed && k == steps) break;  // a loop's last sample is its first
    const float d = std::min(_length, static_cast<float>(k) * _length / static_cast<float>(steps));
    while (seg + 2 < dense.size() && along[seg + 1] < d) ++seg;
    // Repeated control points can give pieces of zero length; the floor avoids dividing by zero.
    const float span = std::max(along[seg + 1] - along[seg], 1e-6F);
    PathFrame f;
    f.position = glm::mix(dense[seg], dense[seg + 1], std::clamp((d - along[seg]) / span, 0.0F, 1.0F));
    f.distance = d;
    _frames.push_back(f);
  }
  const std::size_t count = _frames.size();
  for (std::size_t i = 0; i < count; ++i) {
    const bool first = i == 0, last = i + 1 == count;
    // Directions come from the neighbours on both sides, which is why all positions must exist
    // first. The ends of an open path use their single neighbour, while a loop wraps round.
    const Vector3 prev = (first && !closed) ? _frames[i].position : _frames[(i + count - 1) % count].position;
    const Vector3 next = (last && !closed) ? _frames[i].position : _frames[(i + 1) % count].position;
    Vector3 forward = next - prev;
    forward = glm::length(forward) > 1e-6F ? glm::normalize(forward) : kForward;
    _frames[i].forward = forward;
    _frames[i].right = LevelRight(forward);
  }
}

PathFrame SplinePath::FrameAt(float distance) const {
  if (_frames.empty()) return {};
  if (_closed) {
    // fmod keeps the sign, so on a 100 m loop -10 stays -10 until the length is added, giving 90.
    distance = std::fmod(distance, _length);
    if (distance < 0) distance += _length;
  } else {
    distance = std::clamp(distance, 0.0F, _length);
  }
  // A loop has as many steps as frames, because its last step leads back to frame 0; an open path
  // has one fewer. The even spacing lets the index come from a division instead of a search.
  const float step =
      _length / static_cast<float>(_closed ? _frames.size() : std::max<std::size_t>(_frames.size() - 1, 1));
  const auto i = std::min(static_cast<std::size_t>(distance / step), _frames.size() - 1);
  const std::size_t j = _closed ? (i + 1) % _frames.size() : std::min(i + 1, _frames.size() - 1);
  const PathFrame& a = _frames[i];
  const PathFrame& b = _frames[j];
  // Measured from a's distance alone, since on a loop's closing step b is frame 0, with distance
  // 0.
  const float t = std::clamp((distance - a.distance) / step, 0.0F, 1.0F);
  PathFrame f;
  f.position = glm::mix(a.position, b.position, t);
  const Vector3 forward = glm::mix(a.forward, b.forward, t);
  f.forward = glm::length(forward) > 1e-6F ? glm::normalize(forward) : a.forward;
  f.right = LevelRight(f.forward);
  f.distance = distance;
  return f;
}

// Compares squared distances in x and z, so height plays no part. The earliest frame wins a tie,
// and an empty path gives 0, which is then no valid index.
std::size_t SplinePath::NearestFrame(const Vector3& point) const {
  std::size_t best = 0;
  float bestDistance = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < _frames.size(); ++i) {
    const Vector2 d{_frames[i].position.x - point.x, _frames[i].position.z - point.z};
    const float d2 = glm::dot(d, d);
    if (d2 < bestDistance) {
      bestDistance = d2;
      best = i;
    }
  }
  return best;
}

float SplinePath::LateralDistance(const Vector3& point) const {
  if (_frames.empty()) return 0;
  const std::size_t i = NearestFrame(point);
  // The nearest point lies on one of the two segments that meet at the nearest frame.
  float best = std::numeric_limits<float>::max();
  const std::size_t count = _frames.size();
  for (int side : {-1, 1}) {
    std::size_t j = i;
    if (side < 0) {
      if (i == 0 && !_closed) continue;
      j = (i + count - 1) % count;
    } else {
      if (i + 1 == count && !_closed) continue;
      j = (i + 1) % count;
    }
    const Vector2 a{_frames[i].position.x, _frames[i].position.z};
    const Vector2 b{_frames[j].position.x, _frames[j].position.z};
    const Vector2 p{point.x, point.z};
    const Vector2 ab = b - a;
    // Projects the point onto the segment and clamps to its ends, so a point beyond the end of an
    // open path is measured to the end itself. The floor covers two frames at the same place.
    const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-9F), 0.0F, 1.0F);
    best = std::min(best, glm::length(p - (a + ab * t)));
  }
  if (best == std::numeric_limits<float>::max()) {
    best = glm::length(Vector2{point.x - _frames[i].position.x, point.z - _frames[i].position.z});
  }
  return best;
}

void MeshData::Append(const MeshData& other) {
  // Must be read before the vertices are added: with 4 already present, the other mesh's index 0
  // becomes 4.
  const std::uint32_t base = vertexCount();
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  normals.insert(normals.end(), other.normals.begin(), other.normals.end());
  uv.insert(uv.end(), other.uv.begin(), other.uv.end());
  colors.insert(colors.end(), other.colors.begin(), other.colors.end());
  for (std::uint32_t i : other.indices) indices.push_back(base + i);
}

void MeshData::Clear() {
  vertices.clear();
  normals.clear();
  uv.clear();
  colors.clear();
  indices.clear();
}

namespace SplineExtrusion {

void Sweep(MeshData& out, const std::vector<PathFrame>& frames, std::size_t first, std::size_t last,
           const std::vector<ProfilePoint>& profile, float metresPerV, const Color& color, bool closeLoop) {
  if (profile.size() < 2 || frames.empty() || first >= frames.size()) return;
  // Any large value of last therefore means "to the end".
  last = std::min(last, frames.size() - 1);
  std::vector<std::size_t> rows;
  for (std::size_t i = first; i <= last; ++i) rows.push_back(i);
  if (closeLoop) rows.push_back(first);
  if (rows.size() < 2) return;
  // The closing row reuses the first frame's place but carries the distance on: with the last
  // frame at 98 m and a 2 m gap it gets 100, so v doesn't run back to the start across the final
  // quad.
  const float loopEnd = frames[last].distance + glm::length(frames[first].position - frames[last].position);
  const float vScale = metresPerV > 0 ? 1.0F / metresPerV : 1.0F;

  for (std::size_t s = 0; s + 1 < profile.size(); ++s) {
    const ProfilePoint& a = profile[s];
    const ProfilePoint& b = profile[s + 1];
    // The face normal in the cross-section's plane: the segment's direction turned a quarter to the left.
    const float ds = b.side - a.side, du = b.up - a.up;
    const float len = std::sqrt(ds * ds + du * du);
    if (len < 1e-6F) continue;
    // A segment from side 0 to 2 at equal height gives (0, 1), facing up; one that rises straight
    // up gives (-1, 0), facing left.
    const float nSide = -du / len, nUp = ds / len;
    const std::uint32_t base = out.vertexCount();
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const PathFrame& f = frames[rows[r]];
      const float along = (closeLoop && r + 1 == rows.size()) ? loopEnd : f.distance;
      const Vector3 normal = glm::normalize(f.right * nSide + kUp * nUp);
      for (const ProfilePoint* p : {&a, &b}) {
        out.vertices.push_back(f.At(p->side, p->up));
        out.normals.push_back(normal);
        out.uv.emplace_back(p->u, along * vScale);
        out.colors.push_back(color);
      }
    }
    for (std::uint32_t r = 0; r + 1 < rows.size(); ++r) {
      // Rows hold two vertices, a then b, so row 1 of a strip starts at base + 2 and its quad uses
      // base + 2 to base + 5.
      const std::uint32_t a0 = base + 2 * r, b0 = a0 + 1, a1 = a0 + 2, b1 = a0 + 3;
      // With the profile running to the right, a0 → a1 → b0 is clockwise seen from the face's side.
      out.indices.insert(out.indices.end(), {a0, a1, b0, b0, a1, b1});
    }
  }
}

}  // namespace SplineExtrusion

}  // namespace engine
