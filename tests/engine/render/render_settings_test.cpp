/*
 * Checks that render settings belong to the loaded scene and that cameras draw in order of depth,
 * each into its own viewport. The first test loads one scene that changes the fog colour and then
 * one that does not; the second reads the picture that three solid-colour cameras leave behind.
 */
#include "engine/render/render_settings.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "render_fixture.h"

namespace render_test {

using namespace engine;

TEST(RenderSettings, EachSceneStartsWithTheDefaults) {
  RenderFixture f(64, 64);
  SceneManager& scenes = f.app->scenes();
  scenes.Register({"Harbour", nullptr, [](Scene&) { RenderSettings::Active().fogColor = Color{1, 0.5F, 0, 1}; }});
  scenes.Register({"Pass", nullptr, [](Scene&) {}});
  scenes.LoadScene("Harbour");
  EXPECT_EQ(RenderSettings::Active().fogColor, Color(1, 0.5F, 0, 1));
  scenes.LoadScene("Pass");
  // The second scene's loader sets nothing, so a colour left over from the first would show here.
  EXPECT_EQ(RenderSettings::Active().fogColor, RenderSettings{}.fogColor);
}

TEST(RenderSettings, CamerasClearTheirViewportsInDepthOrder) {
  RenderFixture f(100, 50);
  GameObject& left = CreateGameObject("Left");
  auto& a = left.AddComponent<Camera>();
  a.clearFlags = CameraClearFlags::SolidColor;
  a.backgroundColor = Color{1, 0, 0, 1};
  a.rect = {0, 0, 0.5F, 1};
  GameObject& right = CreateGameObject("Right");
  auto& b = right.AddComponent<Camera>();
  b.clearFlags = CameraClearFlags::SolidColor;
  b.backgroundColor = Color{0, 0, 1, 1};
  b.rect = {0.5F, 0, 0.5F, 1};
  b.depth = -1;
  // A full-screen camera drawn first would be painted over by the two halves.
  GameObject& under = CreateGameObject("Under");
  auto& c = under.AddComponent<Camera>();
  c.clearFlags = CameraClearFlags::SolidColor;
  c.backgroundColor = Color{0, 1, 0, 1};
  // The lowest depth goes first although this camera was created last; the order is -5, -1, then
  // the left camera's untouched depth.
  c.depth = -5;
  const PixelImage image = f.renderer.ReadPixels();
  // x = 10 lies in the left half of the 100 pixels and x = 90 in the right, so green at either
  // means the full-screen camera was drawn too late.
  EXPECT_EQ(image.At(10, 25), Color(1, 0, 0, 1));
  EXPECT_EQ(image.At(90, 25), Color(0, 0, 1, 1));
  ASSERT_EQ(Camera::allCameras().size(), 3U);
  EXPECT_EQ(Camera::allCameras().front(), &c);
}

}  // namespace render_test
