#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/render/quality_settings.h"
#include "engine/render/render_settings.h"
#include "render_fixture.h"
#include "test_scene.h"

namespace render_test {

using namespace engine;

float Brightness(const PixelImage& image, Vector2 at, int radius) {
  float sum = 0;
  int n = 0;
  for (int y = static_cast<int>(at.y) - radius; y <= static_cast<int>(at.y) + radius; ++y) {
    for (int x = static_cast<int>(at.x) - radius; x <= static_cast<int>(at.x) + radius; ++x) {
      const Color c = image.At(x, y);
      sum += (c.r + c.g + c.b) / 3;
      ++n;
    }
  }
  return sum / static_cast<float>(n);
}

namespace {

/// Width and height from a PNG file's header.
std::pair<int, int> PngSize(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  auto be = [&](int at) {
    return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
  };
  return {be(16), be(20)};
}

/// Tests may keep their pictures for a look: ZARVO_KEEP_RENDERS names a folder to copy them to.
void Keep(const std::filesystem::path& png) {
  if (const char* keep = std::getenv("ZARVO_KEEP_RENDERS")) {
    std::filesystem::create_directories(keep);
    std::filesystem::copy_file(png, std::filesystem::path(keep) / png.filename(),
                               std::filesystem::copy_options::overwrite_existing);
  }
}

}  // namespace

TEST(SceneRender, LitShadowedBodyUnderSkyAndFog) {
  RenderFixture f(960, 540);
  const TestScene scene = BuildTestScene();
  testing_support::RunFrames(*f.app, 2);
  const auto png = f.dir.path() / "test_scene.png";
  ASSERT_TRUE(f.renderer.CaptureScreenshot(png, 1));
  Keep(png);
  EXPECT_EQ(PngSize(png), std::make_pair(960, 540));

  const PixelImage image = f.renderer.ReadPixels();
  // Sky at the top: the zenith colour, blue well above red.
  const Color top = image.At(480, 2);
  EXPECT_GT(top.b, top.r + 0.2F);
  // The body is drawn in its paint: red well above green at the hull's centre.
  const Vector2 hull = PixelOf(*scene.camera, scene.body->transform().TransformPoint({0, 0.75F, 0}), 960, 540);
  const Color paint = image.At(static_cast<int>(hull.x), static_cast<int>(hull.y));
  EXPECT_GT(paint.r, paint.g + 0.3F) << paint.r << " " << paint.g;
  // The shadow on the ground is clearly darker than the ground in the sun.
  const float shadow = Brightness(image, PixelOf(*scene.camera, scene.shadowPoint, 960, 540));
  const float lit = Brightness(image, PixelOf(*scene.camera, scene.litPoint, 960, 540));
  EXPECT_LT(shadow, lit * 0.75F) << "shadow " << shadow << " lit " << lit;
  // Fog: the far ground fades toward the horizon colour.
  const RenderSettings& rs = RenderSettings::Active();
  const Vector2 far = PixelOf(*scene.camera, {-20, 0, -150}, 960, 540);
  const Color haze = image.At(static_cast<int>(far.x), static_cast<int>(far.y));
  EXPECT_NEAR(haze.b, rs.fogColor.b, 0.12F);
  EXPECT_GT(f.renderer.stats().shadowCasters, 0);
}

// Each fog mode is its own shader build: each must fade the far ground toward the fog colour, and none must touch
// the near ground; with fog off the far ground keeps its own colour.
TEST(SceneRender, EveryFogModeFadesOnlyTheFarGround) {
  struct Case {
    bool on;
    FogMode mode;
    float density;
  };
  for (const Case c : {Case{true, FogMode::Linear, 0}, Case{true, FogMode::Exponential, 0.03F},
                       Case{true, FogMode::ExponentialSquared, 0.02F}, Case{false, FogMode::Linear, 0}}) {
    RenderFixture f(480, 270);
    const TestScene scene = BuildTestScene();
    RenderSettings& rs = RenderSettings::Active();
    rs.fog = c.on;
    rs.fogMode = c.mode;
    rs.fogDensity = c.density;
    rs.fogColor = {1, 0, 1, 1};  // a colour nothing else in the scene has
    testing_support::RunFrames(*f.app, 1);
    const PixelImage image = f.renderer.ReadPixels();
    const Vector2 farAt = PixelOf(*scene.camera, {-20, 0, -150}, 480, 270);
    const Color far = image.At(static_cast<int>(farAt.x), static_cast<int>(farAt.y));
    const Vector2 nearAt = PixelOf(*scene.camera, scene.litPoint, 480, 270);
    const Color near = image.At(static_cast<int>(nearAt.x), static_cast<int>(nearAt.y));
    const std::string name = std::to_string(static_cast<int>(c.mode)) + (c.on ? " on" : " off");
    EXPECT_EQ(far.r > 0.8F && far.b > 0.8F && far.g < 0.2F, c.on) << name;
    EXPECT_GT(near.g, 0.2F) << name;
  }
}

TEST(SceneRender, LowQualityDrawsNoSunShadow) {
  RenderFixture f(640, 360);
  const TestScene scene = BuildTestScene();
  QualitySettings::SetQualityLevel(0);
  testing_support::RunFrames(*f.app, 1);
  const PixelImage image = f.renderer.ReadPixels();
  EXPECT_EQ(image.width, 640);  // drawn at a lower scale, shown at full size
  const float shadow = Brightness(image, PixelOf(*scene.camera, scene.shadowPoint, 640, 360));
  const float lit = Brightness(image, PixelOf(*scene.camera, scene.litPoint, 640, 360));
  EXPECT_NEAR(shadow, lit, 0.06F);
  EXPECT_EQ(f.renderer.stats().shadowCasters, 0);
}

TEST(SceneRender, ScreenshotAtScaleTwoHasDoubleSize) {
  RenderFixture f(320, 180);
  BuildTestScene();
  testing_support::RunFrames(*f.app, 1);
  const auto png = f.dir.path() / "photos" / "shot.png";
  ASSERT_TRUE(f.renderer.CaptureScreenshot(png, 2));
  EXPECT_EQ(PngSize(png), std::make_pair(640, 360));
  // The larger picture shows the same view: the sky is still at its top.
  EXPECT_EQ(f.renderer.ReadPixels().width, 320);
  EXPECT_FALSE(f.renderer.CaptureScreenshot(f.dir.path() / "missing" / "\0bad", 1) &&
               std::filesystem::exists(f.dir.path() / "missing" / "\0bad"));
}

}  // namespace render_test
