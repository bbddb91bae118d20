#include "engine/render/mesh.h"

#include <gtest/gtest.h>

#include "engine/render/primitives.h"

namespace {

using namespace engine;

TEST(Mesh, RewrittenVerticesGetNewNormalsAndBounds) {
  Mesh mesh;
  // One quad in y = 0, clockwise seen from above: its front faces up.
  mesh.SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}});
  mesh.SetTriangles({0, 1, 2, 0, 2, 3});
  mesh.RecalculateNormals();
  mesh.RecalculateBounds();
  for (const auto& n : mesh.normals()) EXPECT_NEAR(n.y, 1, 1e-6);
  EXPECT_EQ(mesh.bounds().center, Vector3(0.5F, 0, 0.5F));

  const auto before = mesh.version();
  auto vertices = mesh.vertices();
  // Stand it up: the quad now lies in z = 0 and faces -z.
  for (auto& v : vertices) v = {v.x, v.z, 0};
  mesh.SetVertices(vertices);
  EXPECT_GT(mesh.version(), before);  // the GPU copy is refreshed at the next draw
  mesh.RecalculateNormals();
  mesh.RecalculateBounds();
  for (const auto& n : mesh.normals()) EXPECT_NEAR(n.z, -1, 1e-6);
  EXPECT_EQ(mesh.bounds().size(), Vector3(1, 1, 0));
}

TEST(Mesh, SplitVerticesKeepACrease) {
  // A box has split corners, so each face keeps its own flat normal after recalculation.
  auto box = Primitives::Box({2, 1, 4});
  box->RecalculateNormals();
  ASSERT_EQ(box->vertexCount(), 24);
  for (int i = 0; i < box->vertexCount(); ++i) {
    const Vector3 n = box->normals()[static_cast<std::size_t>(i)];
    const Vector3 p = box->vertices()[static_cast<std::size_t>(i)];
    EXPECT_NEAR(glm::length(n), 1, 1e-5);
    EXPECT_NEAR(std::abs(n.x) + std::abs(n.y) + std::abs(n.z), 1, 1e-5) << "normal blends across a crease";
    EXPECT_GT(glm::dot(n, p), 0) << "normal points inward";  // every face faces out
  }
  EXPECT_EQ(box->bounds().size(), Vector3(2, 1, 4));
}

TEST(Mesh, PrimitivesFaceOutward) {
  for (const auto& mesh : {Primitives::Sphere(1), Primitives::Cylinder(0.5F, 2), Primitives::Box()}) {
    const auto stored = mesh->normals();
    mesh->RecalculateNormals();
    for (int t = 0; t < mesh->subMeshCount(); ++t) {
      const auto& idx = mesh->GetTriangles(t);
      for (std::size_t i = 0; i < idx.size(); i += 3) {
        const Vector3 a = mesh->vertices()[idx[i]], b = mesh->vertices()[idx[i + 1]], c = mesh->vertices()[idx[i + 2]];
        const Vector3 faceNormal = glm::cross(b - a, c - a);
        EXPECT_GT(glm::dot(faceNormal, (a + b + c) / 3.0F), 0) << mesh->name << " triangle " << i / 3;
      }
    }
    EXPECT_EQ(stored.size(), mesh->normals().size());
  }
}

TEST(Mesh, AppendMovesAndKeepsSubMeshes) {
  auto box = Primitives::Box();
  Mesh merged;
  merged.Append(*box, glm::translate(Matrix4(1), Vector3{10, 0, 0}));
  merged.Append(*box, glm::scale(Matrix4(1), Vector3{-1, 1, 1}));  // mirrored: winding must be swapped
  EXPECT_EQ(merged.vertexCount(), 48);
  EXPECT_EQ(merged.subMeshCount(), 2);
  EXPECT_EQ(merged.triangleCount(), 24);
  EXPECT_NEAR(merged.bounds().max().x, 10.5F, 1e-5);
  const auto& mirrored = merged.GetTriangles(1);
  for (std::size_t i = 0; i < mirrored.size(); i += 3) {
    const Vector3 a = merged.vertices()[mirrored[i]], b = merged.vertices()[mirrored[i + 1]],
                  c = merged.vertices()[mirrored[i + 2]];
    EXPECT_GT(glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.0F), 0);
  }
}

TEST(Mesh, OutOfRangeIndicesDoNotBreakNormals) {
  Mesh mesh;
  mesh.SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}});
  mesh.SetTriangles({0, 1, 2, 0, 7, 2, 1});  // a broken triangle and a stray index
  EXPECT_EQ(mesh.GetTriangles().size(), 6U);
  mesh.RecalculateNormals();
  for (const auto& n : mesh.normals()) EXPECT_NEAR(n.y, 1, 1e-6);
}

}  // namespace
