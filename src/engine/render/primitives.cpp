/*
 * Builds box, plane, sphere and cylinder meshes by feeding a local Builder and taking the finished
 * mesh from it. Vertex returns the index that Triangle then refers to, so vertices go in before
 * the triangles that use them. Faces that meet at a hard edge get vertices of their own, while
 * smooth surfaces share them. The outward direction given with each triangle settles its winding.
 */
#include "engine/render/primitives.h"

#include <cmath>

namespace engine::Primitives {

namespace {

/// Collects vertices and triangles; every triangle is turned to face away from the shape's inside.
struct Builder {
  std::vector<Vector3> positions;
  std::vector<Vector3> normals;
  std::vector<Vector2> uvs;
  std::vector<std::uint32_t> indices;

  std::uint32_t Vertex(const Vector3& p, const Vector3& n, const Vector2& uv) {
    positions.push_back(p);
    normals.push_back(n);
    uvs.push_back(uv);
    return static_cast<std::uint32_t>(positions.size() - 1);
  }

  /// Adds a, b, c clockwise as seen from the side `outward` points to.
  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, const Vector3& outward) {
    // In these left-handed axes the cross product points to the side from which a, b, c run
    // clockwise. For (0,0,0), (0,0,1), (1,0,1) it is (0,1,0), so with outward up the order stays;
    // with outward down b and c change places.
    const Vector3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
    if (glm::dot(n, outward) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
  }

  /// A flat quad facing `normal`, `halfV` along `up` and `halfU` along the right seen from the front.
  void Quad(const Vector3& center, const Vector3& normal, const Vector3& up, float halfU, float halfV) {
    // normal and up must be unit length and at right angles, or the half sizes come out wrong. For
    // normal +z and up +y this gives -x, which is right for a viewer looking along -z.
    const Vector3 right = glm::cross(up, -normal);
    const Vector3 u = right * halfU, v = up * halfV;
    const std::uint32_t a = Vertex(center - u + v, normal, {0, 1});
    const std::uint32_t b = Vertex(center + u + v, normal, {1, 1});
    const std::uint32_t c = Vertex(center + u - v, normal, {1, 0});
    const std::uint32_t d = Vertex(center - u - v, normal, {0, 0});
    Triangle(a, b, c, normal);
    Triangle(a, c, d, normal);
  }

  // Moves the arrays out, so the Builder is spent afterwards.
  std::shared_ptr<Mesh> Finish(std::string name) {
    auto mesh = std::make_shared<Mesh>(std::move(name));
    mesh->SetVertices(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetUVs(std::move(uvs));
    mesh->SetTriangles(std::move(indices));
    mesh->RecalculateBounds();
    return mesh;
  }
};

}  // namespace

std::shared_ptr<Mesh> Box(const Vector3& size) {
  Builder b;
  // Each face passes its own pair of half sizes: a box of 2 x 4 x 6 has h = (1, 2, 3), and its +x
  // face reaches 3 along z and 2 along y to each side.
  const Vector3 h = size * 0.5F;
  b.Quad({0, h.y, 0}, kUp, kForward, h.x, h.z);
  b.Quad({0, -h.y, 0}, -kUp, -kForward, h.x, h.z);
  b.Quad({h.x, 0, 0}, kRight, kUp, h.z, h.y);
  b.Quad({-h.x, 0, 0}, -kRight, kUp, h.z, h.y);
  b.Quad({0, 0, h.z}, kForward, kUp, h.x, h.y);
  b.Quad({0, 0, -h.z}, -kForward, kUp, h.x, h.y);
  return b.Finish("Box");
}

std::shared_ptr<Mesh> Plane(const Vector2& size, int cells, float uvScale) {
  Builder b;
  cells = std::max(cells, 1);
  for (int z = 0; z <= cells; ++z) {
    for (int x = 0; x <= cells; ++x) {
      const float fx = static_cast<float>(x) / static_cast<float>(cells);
      const float fz = static_cast<float>(z) / static_cast<float>(cells);
      b.Vertex({(fx - 0.5F) * size.x, 0, (fz - 0.5F) * size.y}, kUp, Vector2{fx, fz} * uvScale);
    }
  }
  // Vertices in a row, one more than cells. With 2 cells a row is 3, and the cell at x = 1, z = 1
  // has corners 4, 5, 7 and 8.
  const auto row = static_cast<std::uint32_t>(cells + 1);
  for (std::uint32_t z = 0; z < static_cast<std::uint32_t>(cells); ++z) {
    for (std::uint32_t x = 0; x < static_cast<std::uint32_t>(cells); ++x) {
      const std::uint32_t i = z * row + x;
      b.Triangle(i, i + row, i + row + 1, kUp);
      b.Triangle(i, i + row + 1, i + 1, kUp);
    }
  }
  return b.Finish("Plane");
}

std::shared_ptr<Mesh> Sphere(float radius, int segments, int rings) {
  Builder b;
  segments = std::max(segments, 3);
  rings = std::max(rings, 2);
  for (int r = 0; r <= rings; ++r) {
    const float v = static_cast<float>(r) / static_cast<float>(rings);
    const float polar = v * kPi;
    // The last column repeats the first one's positions with u = 1, so the texture does not run
    // backwards across the seam.
    for (int s = 0; s <= segments; ++s) {
      const float u = static_cast<float>(s) / static_cast<float>(segments);
      const float azimuth = u * 2 * kPi;
      const Vector3 n{std::sin(polar) * std::cos(azimuth), std::cos(polar), std::sin(polar) * std::sin(azimuth)};
      b.Vertex(n * radius, n, {u, 1 - v});
    }
  }
  const auto row = static_cast<std::uint32_t>(segments + 1);
  for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rings); ++r) {
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
      const std::uint32_t i = r * row + s;
      const Vector3 out = b.positions[i] + b.positions[i + row + 1];
      // In the top band i and i + 1 both lie on the pole, and in the bottom band i + row and i +
      // row + 1 do, so the triangle without area is left out there.
      if (r != 0) b.Triangle(i, i + 1, i + row + 1, out);
      if (r + 1 != static_cast<std::uint32_t>(rings)) b.Triangle(i, i + row + 1, i + row, out);
    }
  }
  return b.Finish("Sphere");
}

std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments) {
  Builder b;
  segments = std::max(segments, 3);
  const float h = height * 0.5F;
  const auto first = static_cast<std::uint32_t>(b.positions.size());
  for (int s = 0; s <= segments; ++s) {
    const float u = static_cast<float>(s) / static_cast<float>(segments);
    const float a = u * 2 * kPi;
    const Vector3 n{std::cos(a), 0, std::sin(a)};
    b.Vertex(n * radius + Vector3{0, -h, 0}, n, {u, 0});
    b.Vertex(n * radius + Vector3{0, h, 0}, n, {u, 1});
  }
  for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
    const std::uint32_t i = first + s * 2;
    // At least three segments keep neighbouring normals less than 180 degrees apart; opposite ones
    // would sum to zero and give Triangle no side to face.
    const Vector3 out = b.normals[i] + b.normals[i + 2];
    b.Triangle(i, i + 1, i + 3, out);
    b.Triangle(i, i + 3, i + 2, out);
  }
  for (const float side : {1.0F, -1.0F}) {
    const Vector3 n{0, side, 0};
    // The caps have their own vertices with normals along y, which makes the rim hard. Their uvs
    // map the disc to a circle of radius 0.5 about (0.5, 0.5).
    const std::uint32_t centre = b.Vertex({0, h * side, 0}, n, {0.5F, 0.5F});
    const std::uint32_t ring = static_cast<std::uint32_t>(b.positions.size());
    for (int s = 0; s <= segments; ++s) {
      const float a = static_cast<float>(s) / static_cast<float>(segments) * 2 * kPi;
      b.Vertex({std::cos(a) * radius, h * side, std::sin(a) * radius}, n,
               {0.5F + 0.5F * std::cos(a), 0.5F + 0.5F * std::sin(a)});
    }
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
      b.Triangle(centre, ring + s, ring + s + 1, n);
    }
  }
  return b.Finish("Cylinder");
}

}  // namespace engine::Primitives
