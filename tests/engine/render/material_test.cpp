/*
 * Checks that a material gives back the values and keywords set on it, and that a renderer asked
 * for its own material stops sharing. Setting shared materials hands out the same pointers, while
 * material() and materials() put copies into that renderer's slots. The second test creates its
 * Application before any game object.
 */
#include "engine/render/material.h"

#include <gtest/gtest.h>

#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/scene/scene.h"
#include "support/test_app.h"

namespace {

using namespace engine;

TEST(Material, PropertiesAndKeywords) {
  Material m("Standard");
  m.SetColor("_BaseColor", Color{0.5F, 0.25F, 1, 1});
  m.SetFloat("_Smoothness", 0.8F);
  m.EnableKeyword("_EMISSION");
  EXPECT_EQ(m.GetColor("_BaseColor"), Color(0.5F, 0.25F, 1, 1));
  EXPECT_EQ(m.GetColor("_Color"), m.GetColor("_BaseColor"));  // the older name of the same colour
  // Written by name and read by ID, so both routes must lead to the same value.
  EXPECT_FLOAT_EQ(m.GetFloat(Shader::PropertyToID("_Smoothness")), 0.8F);
  EXPECT_TRUE(m.IsKeywordEnabled("_EMISSION"));
  m.DisableKeyword("_EMISSION");
  EXPECT_FALSE(m.IsKeywordEnabled("_EMISSION"));
  EXPECT_FALSE(m.HasProperty("_Power"));
  EXPECT_EQ(Shader::PropertyToID("_Power"), Shader::PropertyToID("_Power"));
  EXPECT_NE(Shader::PropertyToID("_Power"), Shader::PropertyToID("_Multiply"));
}

TEST(Material, RendererInstanceLeavesTheSharedMaterialAlone) {
  testing_support::TempDir dir;
  Application app(testing_support::TestOptions(dir.path()));
  auto shared = std::make_shared<Material>("Standard");
  shared->SetColor("_BaseColor", Color{1, 1, 1, 1});
  auto paint = std::make_shared<Material>("Standard");

  // Without the explicit return type the lambda would return the renderer by value instead of a
  // reference to it.
  auto make = [&](const char* name) -> MeshRenderer& {
    GameObject& go = CreateGameObject(name);
    go.AddComponent<MeshFilter>().SetSharedMesh(Primitives::Box());
    auto& r = go.AddComponent<MeshRenderer>();
    r.SetSharedMaterials({shared, paint});
    return r;
  };
  MeshRenderer& a = make("A");
  MeshRenderer& b = make("B");

  Material* own = a.material();
  own->SetColor("_BaseColor", Color{1, 0, 0, 1});
  EXPECT_EQ(a.material(), own);  // made once, then the same copy
  EXPECT_EQ(shared->color(), Color(1, 1, 1, 1));
  EXPECT_EQ(b.sharedMaterial(), shared);
  EXPECT_EQ(a.sharedMaterial().get(), own);  // the renderer now draws its own copy

  // materials() copies every slot of this renderer only.
  a.materials()[1]->SetFloat("_Power", 3);
  EXPECT_FALSE(paint->HasProperty("_Power"));
  EXPECT_EQ(b.sharedMaterials()[1], paint);
  EXPECT_EQ(a.materials()[0].get(), own);
}

}  // namespace
