/*
 * Draws small scenes and judges them by the renderer's counts, the visibility flags and the pixels
 * read back. Flags and counts describe a drawn frame, so a test places its objects, runs a frame
 * and then checks, with another frame before it checks a change. Choosing the main camera needs no
 * frame. ReadPixels draws the picture once more, overlays included.
 */
#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/quality_settings.h"
#include "engine/render/static_batch.h"
#include "engine/scene/scene.h"
#include "render_fixture.h"
#include "test_scene.h"

namespace render_test {

using namespace engine;

namespace {

// Shadow casting is off, so no box is drawn a second time for a shadow and the counts the tests
// compare come from the view itself.
MeshRenderer& BoxAt(const Vector3& p, std::shared_ptr<Material> m, int layer = 0) {
  GameObject& go = CreateGameObject("Box");
  go.SetLayer(layer);
  go.transform().SetPosition(p);
  go.AddComponent<MeshFilter>().SetSharedMesh(Primitives::Box());
  auto& r = go.AddComponent<MeshRenderer>();
  r.SetSharedMaterial(std::move(m));
  r.shadowCastingMode = ShadowCastingMode::Off;
  return r;
}

Camera& LookingForward() {
  GameObject& go = CreateGameObject("Camera");
  go.SetTag("MainCamera");
  auto& c = go.AddComponent<Camera>();
  // Pushed far out so that the draw distance, not the clip plane, decides on distant boxes, as
  // long as that distance plus 50 stays under 2000.
  c.farClipPlane = 2000;
  return c;
}

}  // namespace

TEST(Culling, FrustumDistanceAndLayers) {
  RenderFixture f(320, 180);
  auto m = std::make_shared<Material>("Standard");
  Camera& camera = LookingForward();
  camera.cullingMask = ~(1u << 9);
  MeshRenderer& ahead = BoxAt({0, 0, 10}, m);
  MeshRenderer& behind = BoxAt({0, 0, -10}, m);
  // 60 across at a depth of 10 is about 80 degrees off the view axis, so it falls outside the
  // frustum though it is near in depth.
  MeshRenderer& aside = BoxAt({60, 0, 10}, m);
  MeshRenderer& far = BoxAt({0, 0, QualitySettings::current().drawDistance + 50}, m);
  MeshRenderer& nearButLimited = BoxAt({0, 2, 30}, m);
  nearButLimited.drawDistance = 20;
  MeshRenderer& hiddenLayer = BoxAt({0, -2, 10}, m, 9);
  testing_support::RunFrames(*f.app, 1);

  EXPECT_TRUE(ahead.isVisible());
  EXPECT_FALSE(behind.isVisible());
  EXPECT_FALSE(aside.isVisible());
  EXPECT_FALSE(far.isVisible());
  EXPECT_FALSE(nearButLimited.isVisible());
  EXPECT_FALSE(hiddenLayer.isVisible());
  EXPECT_EQ(f.renderer.stats().renderersDrawn, 1);

  // Turning round brings the one behind into view.
  camera.transform().SetRotation(Euler(0, 180, 0));
  testing_support::RunFrames(*f.app, 1);
  EXPECT_TRUE(behind.isVisible());
  EXPECT_FALSE(ahead.isVisible());
}

TEST(Culling, FarModelStandsInBeyondItsDistance) {
  RenderFixture f(160, 90);
  auto m = std::make_shared<Material>("Standard");
  LookingForward();
  MeshRenderer& r = BoxAt({0, 0, 30}, m);
  r.GetComponent<MeshFilter>()->SetSharedMesh(Primitives::Sphere(0.5F, 24, 12));
  r.farMesh = Primitives::Box();
  r.farDistance = 40;
  testing_support::RunFrames(*f.app, 1);
  const int nearTriangles = f.renderer.stats().triangles;
  // Past farDistance, 80 against 40, the box is drawn instead: 6 faces of 2 triangles, 12 in all.
  r.transform().SetPosition({0, 0, 80});
  testing_support::RunFrames(*f.app, 1);
  EXPECT_EQ(f.renderer.stats().triangles, 12);  // the box stands in for the sphere
  EXPECT_GT(nearTriangles, 12 * 10);

  // A mesh may carry its own far model, which goes with it from renderer to renderer (a wheel model swapped in).
  r.farMesh = nullptr;
  auto sphere = Primitives::Sphere(0.5F, 24, 12);
  sphere->far = Primitives::Box();
  r.GetComponent<MeshFilter>()->SetSharedMesh(sphere);
  testing_support::RunFrames(*f.app, 1);
  EXPECT_EQ(f.renderer.stats().triangles, 12);
  r.transform().SetPosition({0, 0, 30});
  testing_support::RunFrames(*f.app, 1);
  EXPECT_EQ(f.renderer.stats().triangles, nearTriangles);
}

TEST(Culling, MainCameraIsTheTaggedOne) {
  RenderFixture f(64, 64);
  GameObject& a = CreateGameObject("First");
  a.AddComponent<Camera>();
  // With no tagged camera, an enabled untagged one serves as the main camera; a tagged one takes
  // over, and disabling it hands the role back.
  EXPECT_EQ(Camera::main(), a.GetComponent<Camera>());
  GameObject& b = CreateGameObject("Tagged");
  b.SetTag("MainCamera");
  b.AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), b.GetComponent<Camera>());
  b.GetComponent<Camera>()->SetEnabled(false);
  EXPECT_EQ(Camera::main(), a.GetComponent<Camera>());
}

TEST(StaticBatch, MergesByMaterialAndDrawsTheSamePicture) {
  RenderFixture f(320, 180);
  const TestScene scene = BuildTestScene();
  auto white = std::make_shared<Material>("Standard");
  auto blue = std::make_shared<Material>("Standard");
  blue->SetColor("_BaseColor", Color{0.1F, 0.3F, 0.9F, 1});
  GameObject& group = CreateGameObject("Props");
  int triangles = 0;
  for (int i = 0; i < 20; ++i) {
    // A grid of 5 by 4 with the materials taking turns, so 10 boxes are white and 10 blue. Merging
    // must keep all 20 x 12 = 240 triangles.
    MeshRenderer& r = BoxAt({2 + (i % 5) * 1.5F, 0.5F, 2 + (i / 5) * 1.5F}, i % 2 ? white : blue);
    r.transform().SetParent(&group.transform());
    r.isStatic = true;
    triangles += 12;
  }
  testing_support::RunFrames(*f.app, 1);
  const PixelImage before = f.renderer.ReadPixels();
  const int callsBefore = f.renderer.stats().drawCalls;

  const auto chunks = StaticBatch::Combine({&group});
  ASSERT_EQ(chunks.size(), 2U);  // one chunk per material here
  int merged = 0;
  for (GameObject* c : chunks) merged += c->GetComponent<MeshFilter>()->sharedMesh()->triangleCount();
  EXPECT_EQ(merged, triangles);
  testing_support::RunFrames(*f.app, 1);
  EXPECT_LT(f.renderer.stats().drawCalls, callsBefore);
  const PixelImage after = f.renderer.ReadPixels();
  int differing = 0;
  // Counts the values that moved by more than 8 and allows fewer than one in 200, so slight
  // changes in shading pass.
  for (std::size_t i = 0; i < before.rgba.size(); ++i) differing += std::abs(before.rgba[i] - after.rgba[i]) > 8;
  EXPECT_LT(differing, static_cast<int>(before.rgba.size() / 200)) << "the merged props look different";
  (void)scene;
}

TEST(Overlay, DrawsAfterTheSceneIntoTheSamePicture) {
  RenderFixture f(200, 100);
  BuildTestScene();
  engine::Lifetime owner;
  std::shared_ptr<Texture> blurred;
  std::vector<int> widths;
  f.renderer.AddOverlay(owner, [&](const OverlayTarget& target) {
    widths.push_back(target.width);
    blurred = f.renderer.BlurredSceneTexture();
    // A green square in the top-left corner, over the sky.
    glEnable(GL_SCISSOR_TEST);
    // GL counts rows from the bottom, so the top 20 rows of a target 100 high start at 80; taking
    // the height from the target keeps the square in its corner at scale 2 too. The clear obeys
    // the scissor box, and leaving the scissor test on would clip later drawing.
    glScissor(0, target.height - 20, 20, 20);
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
  });
  testing_support::RunFrames(*f.app, 1);
  const PixelImage image = f.renderer.ReadPixels();
  EXPECT_EQ(image.At(5, 5), Color(0, 1, 0, 1));
  EXPECT_GT(image.At(100, 5).b, 0.5F);  // the sky beside it
  ASSERT_TRUE(blurred);
  // A quarter of the 200 pixel view width.
  EXPECT_EQ(blurred->width(), 50);
  EXPECT_NE(blurred->glId(), 0U);
  EXPECT_EQ(widths, (std::vector<int>{200, 200}));  // the frame, then the read-back

  // A screenshot at scale 2 draws the overlay into the larger picture too.
  ASSERT_TRUE(f.renderer.CaptureScreenshot(f.dir.path() / "o.png", 2));
  EXPECT_EQ(widths.back(), 400);
}

}  // namespace render_test
