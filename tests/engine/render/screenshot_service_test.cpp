/*
 * Checks where photos are stored, how they are named and at what size, and that none is written
 * when the application has no renderer. Files are checked through the path that Capture returns
 * and the size in the PNG header.
 */
#include "engine/render/screenshot_service.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/scene/scene.h"
#include "render_fixture.h"

namespace render_test {
namespace {

using engine::ScreenshotService;

// A PNG starts with an 8-byte signature and the 8-byte head of its first chunk, so width and
// height follow at bytes 16 and 20, high byte first. A file that can't be opened gives 0 × 0, as
// the buffer starts zeroed.
std::pair<int, int> PngSizeOf(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  auto be = [&](int at) {
    return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
  };
  return {be(16), be(20)};
}

TEST(ScreenshotService, KeepsPhotosNamedForTheirMomentAtTheChosenScale) {
  RenderFixture f(160, 90);
  auto* service = &engine::CreateGameObject("shutter").AddComponent<ScreenshotService>();
  ASSERT_EQ(engine::FindObjectOfType<ScreenshotService>(), service) << "photo screens find it in the scene";

  // The test clock stands at 2027-01-15 08:00:00, local offset 0.
  const auto first = service->Capture();
  ASSERT_TRUE(first);
  EXPECT_EQ(*first, ScreenshotService::PhotosFolder() / "Zarvo_2027-01-15_08-00-00.png");
  EXPECT_EQ(first->parent_path(), f.dir.path() / "photos");
  EXPECT_EQ(PngSizeOf(*first), std::make_pair(160, 90));

  ScreenshotService::SetCaptureAtRaisedRenderScale(true);
  // The raised scale multiplies both sides: 160 × 3 = 480 and 90 × 3 = 270.
  service->raisedRenderScale = 3;
  const auto second = service->Capture();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->filename(), "Zarvo_2027-01-15_08-00-00_2.png") << "a photo in the same second keeps the first";
  EXPECT_EQ(PngSizeOf(*second), std::make_pair(480, 270));
  EXPECT_TRUE(std::filesystem::exists(*first));
}

TEST(ScreenshotService, RaisedScaleIsForOneRunAndNothingIsWrittenWithoutDrawing) {
  testing_support::TempDir dir;
  {
    // The inner scope ends this run before the next starts on the same folder, so a setting saved
    // to disk would show up in the second run.
    engine::Application app(testing_support::TestOptions(dir.path()));
    ScreenshotService::SetCaptureAtRaisedRenderScale(true);
  }
  engine::Application app(testing_support::TestOptions(dir.path()));
  EXPECT_FALSE(ScreenshotService::captureAtRaisedRenderScale());
  auto& service = engine::CreateGameObject("shutter").AddComponent<ScreenshotService>();
  EXPECT_EQ(service.captureScale(), 1);
  EXPECT_FALSE(service.Capture()) << "no renderer in this run";
  EXPECT_FALSE(std::filesystem::exists(ScreenshotService::PhotosFolder()));
}

}  // namespace
}  // namespace render_test
