/*
 * Writes boxes, struts, cones and prisms as triangles onto the end of a mesh, so one mesh can
 * gather many shapes. Every vertex goes through Vertex and flat walls through Quad, while an
 * upright cylinder is simply a strut pointing up. Triangles wind clockwise seen from outside. Each
 * shape reads the vertex count before adding its own vertices, because its indices count from
 * there.
 */
#include "scenes/locations/prop_shapes.h"

#include <cmath>

namespace Scenes::Locations::Shapes {

namespace {

// Adds one entry to each of the four arrays, which keeps them the same length; the index
// arithmetic of every shape relies on that.
void Vertex(MeshData& out, const Vector3& p, const Vector3& n, const Vector2& uv, const Color& c) {
  out.vertices.push_back(p);
  out.normals.push_back(n);
  out.uv.push_back(uv);
  out.colors.push_back(c);
}

/// A flat quad a, b, c, d given clockwise seen from its front.
void Quad(MeshData& out, const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, const Color& color,
          const Vector2& uvSize = {1, 1}) {
  // The normal is taken at corner a alone, so the edges from a to b and d must have length and
  // must not lie along one line.
  const Vector3 n = glm::normalize(glm::cross(b - a, d - a));
  const std::uint32_t base = out.vertexCount();
  Vertex(out, a, n, {0, 0}, color);
  Vertex(out, b, n, {0, uvSize.y}, color);
  Vertex(out, c, n, {uvSize.x, uvSize.y}, color);
  Vertex(out, d, n, {uvSize.x, 0}, color);
  out.indices.insert(out.indices.end(), {base, base + 1, base + 3, base + 3, base + 1, base + 2});
}

// Angle 0 points along +z and a quarter turn along +x, so growing angles run clockwise seen from
// above.
Vector3 Around(float angle, float radius) { return {std::sin(angle) * radius, 0, std::cos(angle) * radius}; }

}  // namespace

void Box(MeshData& out, const Vector3& centre, const Vector3& size, const Color& color, float yaw, float uvMetres,
         BoxCaps caps) {
  const engine::Quaternion turn = engine::Euler(0, yaw, 0);
  const Vector3 h = size * 0.5F;
  // Corner signs of -1 or 1 are stretched to half the size, turned, and only then moved to the
  // centre, so the box turns about its own middle.
  const auto at = [&](float x, float y, float z) { return centre + turn * Vector3{x * h.x, y * h.y, z * h.z}; };
  // A 12 m face at 2.4 m a repeat gets u from 0 to 5. `uvMetres` must not be zero.
  const float u = 1.0F / uvMetres;
  // Front faces, each clockwise seen from outside: bottom-left, top-left, top-right, bottom-right.
  Quad(out, at(-1, -1, -1), at(-1, 1, -1), at(1, 1, -1), at(1, -1, -1), color, {size.x * u, 1});  // -z
  Quad(out, at(1, -1, 1), at(1, 1, 1), at(-1, 1, 1), at(-1, -1, 1), color, {size.x * u, 1});      // +z
  Quad(out, at(-1, -1, 1), at(-1, 1, 1), at(-1, 1, -1), at(-1, -1, -1), color, {size.z * u, 1});  // -x
  Quad(out, at(1, -1, -1), at(1, 1, -1), at(1, 1, 1), at(1, -1, 1), color, {size.z * u, 1});      // +x
  if (caps == BoxCaps::None) return;
  // A uv size of zero puts all four corners on one point of the texture, so the ribs of a wall do
  // not run across the roof.
  Quad(out, at(-1, 1, -1), at(-1, 1, 1), at(1, 1, 1), at(1, 1, -1), color, {0, 0});  // top
  if (caps == BoxCaps::TopOnly) return;
  Quad(out, at(-1, -1, 1), at(-1, -1, -1), at(1, -1, -1), at(1, -1, 1), color, {0, 0});  // bottom
}

void Cylinder(MeshData& out, const Vector3& base, float radius, float height, int sides, const Color& color) {
  Strut(out, base, base + Vector3{0, height, 0}, radius, sides, color);
}

void Strut(MeshData& out, const Vector3& from, const Vector3& to, float radius, int sides, const Color& color) {
  const Vector3 axis = glm::normalize(to - from);
  // A cross product with kUp vanishes for an upright axis, so struts within about 18 degrees of
  // vertical measure from kRight instead.
  const Vector3 helper = std::abs(axis.y) < 0.95F ? engine::kUp : engine::kRight;
  const Vector3 side = glm::normalize(glm::cross(helper, axis));
  const Vector3 other = glm::cross(axis, side);
  const std::uint32_t base = out.vertexCount();
  // Runs to `sides` inclusive: the last pair repeats the first, so the index loop needs no
  // wrap-round. Six sides give 14 wall vertices and 12 wall triangles.
  for (int i = 0; i <= sides; ++i) {
    const float a = static_cast<float>(i) / static_cast<float>(sides) * 2 * engine::kPi;
    const Vector3 n = side * std::sin(a) + other * std::cos(a);
    Vertex(out, from + n * radius, n, {0, 0}, color);
    Vertex(out, to + n * radius, n, {0, 1}, color);
  }
  for (int i = 0; i < sides; ++i) {
    const std::uint32_t a0 = base + 2 * static_cast<std::uint32_t>(i);
    out.indices.insert(out.indices.end(), {a0, a0 + 1, a0 + 2, a0 + 2, a0 + 1, a0 + 3});
  }
  // The cap at the far end, facing along the axis.
  const std::uint32_t centre = out.vertexCount();
  // The rim is written a second time because the cap's normals run along the axis and the wall's
  // point outward; shared vertices would shade the edge as if it were round. The end at `from`
  // stays open.
  Vertex(out, to, axis, {0, 0}, color);
  for (int i = 0; i <= sides; ++i) {
    const float a = static_cast<float>(i) / static_cast<float>(sides) * 2 * engine::kPi;
    Vertex(out, to + (side * std::sin(a) + other * std::cos(a)) * radius, axis, {0, 0}, color);
  }
  for (int i = 0; i < sides; ++i) {
    const auto k = static_cast<std::uint32_t>(i);
    out.indices.insert(out.indices.end(), {centre, centre + 2 + k, centre + 1 + k});
  }
}

void Cone(MeshData& out, const Vector3& base, float radius, float height, int sides, const Color& color) {
  const Vector3 tip = base + Vector3{0, height, 0};
  // The wall leans in by radius over height, so its normal tips up by the same ratio: a 1 m radius
  // and 2 m height give 0.5 up for 1 out.
  const float slope = radius / height;
  for (int i = 0; i < sides; ++i) {
    const float a0 = static_cast<float>(i) / static_cast<float>(sides) * 2 * engine::kPi;
    const float a1 = static_cast<float>(i + 1) / static_cast<float>(sides) * 2 * engine::kPi;
    const float am = (a0 + a1) / 2;
    const auto normal = [&](float a) { return glm::normalize(Around(a, 1) + Vector3{0, slope, 0}); };
    const std::uint32_t k = out.vertexCount();
    Vertex(out, base + Around(a0, radius), normal(a0), {0, 0}, color);
    // Each side has a tip vertex of its own with the normal of the side's middle, as one shared
    // tip could hold only a single direction.
    Vertex(out, tip, normal(am), {0, 1}, color);
    Vertex(out, base + Around(a1, radius), normal(a1), {1, 0}, color);
    out.indices.insert(out.indices.end(), {k, k + 2, k + 1});
  }
}

void Prism(MeshData& out, const std::vector<Vector2>& outline, float y0, float y1, const Color& color) {
  const std::size_t n = outline.size();
  // Fewer than three points enclose no area, so the mesh is left as it was.
  if (n < 3) return;
  for (std::size_t i = 0; i < n; ++i) {
    const Vector2 a = outline[i], b = outline[(i + 1) % n];
    // Seen from outside, a clockwise outline runs from right to left along each wall.
    Quad(out, {b.x, y0, b.y}, {b.x, y1, b.y}, {a.x, y1, a.y}, {a.x, y0, a.y}, color);
  }
  // The top is a fan round the mean of the corners, so straight lines from that point to each
  // corner must stay inside the outline, as they do in a convex one. A square makes 16 wall and 5
  // top vertices, 12 triangles in all, and no floor.
  Vector2 c{0};
  for (const Vector2& p : outline) c += p;
  c /= static_cast<float>(n);
  const std::uint32_t centre = out.vertexCount();
  Vertex(out, {c.x, y1, c.y}, engine::kUp, {0, 0}, color);
  for (const Vector2& p : outline) Vertex(out, {p.x, y1, p.y}, engine::kUp, {0, 0}, color);
  for (std::uint32_t i = 0; i < n; ++i) {
    out.indices.insert(out.indices.end(),
                       {centre, centre + 1 + i, centre + 1 + (i + 1) % static_cast<std::uint32_t>(n)});
  }
}

}  // namespace Scenes::Locations::Shapes
