// The car list's icons: every car drawn whole in the middle of its icon on a see-through ground, without disturbing
// the scene on screen.
#include "scenes/cars/car_pictures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "car_stage.h"
#include "cars/model/visual_wheels_entities_holder.h"
#include "engine/render/screenshot.h"
#include "engine/render/texture.h"

namespace car_stage {

namespace {

/// The texture's pixels as a top-down image (textures keep their rows bottom up).
engine::PixelImage TopDown(const engine::Texture& texture) {
  engine::PixelImage image{texture.width(), texture.height(), {}};
  // Four bytes a pixel, so this is one row's length in bytes.
  const std::size_t row = static_cast<std::size_t>(texture.width()) * 4;
  image.rgba.resize(texture.pixels().size());
  for (int y = 0; y < texture.height(); ++y) {
    // The last texture row becomes the first image row: of 256 rows, row 255 goes to row 0.
    std::copy_n(&texture.pixels()[static_cast<std::size_t>(texture.height() - 1 - y) * row], row,
                &image.rgba[static_cast<std::size_t>(y) * row]);
  }
  return image;
}

struct Coverage {
  // The box starts inside out, so the first opaque pixel sets all four sides. An image without one
  // keeps right at -1 and fails the span checks below.
  int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
};

Coverage OpaqueBox(const engine::PixelImage& image) {
  Coverage box;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // Pixels less than half opaque are left out, so soft edges do not widen the box.
      if (image.At(x, y).a < 0.5F) continue;
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
      box.top = std::min(box.top, y);
      box.bottom = std::max(box.bottom, y);
    }
  }
  return box;
}

}  // namespace

TEST(CarIcons, EveryCarSitsWholeInTheMiddleOfItsIconAndTheScreenIsLeftAsItWas) {
  CarStage stage;
  stage.Look({4, 1.5F, 5}, {0, 0.4F, 0});
  // Taken before the first icon is drawn, as the measure for the picture at the end.
  const engine::PixelImage before = stage.Shot("icon_scene_before.png");
  for (const char* id : {"pipit", "kestrel", "tessera", "bruiser", "aurelle-gt", "vyrex"}) {
    SCOPED_TRACE(id);
    const auto icon = CarLook::RenderCarIcon(stage.renderer, id);
    ASSERT_TRUE(icon);
    const engine::PixelImage image = TopDown(*icon);
    if (const char* keep = std::getenv("ZARVO_KEEP_RENDERS")) {
      engine::WritePng(std::filesystem::path(keep) / (std::string("icon_") + id + ".png"), image);
    }
    const Coverage box = OpaqueBox(image);
    // Whole: nothing touches the edges. Large: the car spans most of the width. Centred: the margins are alike.
    EXPECT_GT(box.left, 2);
    // In an icon 256 wide, left is at least 3 and right at most 252, which leaves three empty
    // columns on either side.
    EXPECT_LT(box.right, image.width - 3);
    EXPECT_GT(box.top, 2);
    EXPECT_LT(box.bottom, image.height - 3);
    EXPECT_GT(box.right - box.left, image.width * 6 / 10);
    // At 256 wide, left 30 and right 220 give margins of 30 and 35; they may differ by 32.
    EXPECT_NEAR(box.left, image.width - 1 - box.right, image.width / 8);
  }
  const engine::PixelImage after = stage.Shot("icon_scene_after.png");
  // Compared byte for byte, so a camera, light or model left behind by the icon drawing would
  // show.
  EXPECT_EQ(before.rgba, after.rgba);
}

TEST(WheelIcons, EveryWheelModelSitsWholeInTheMiddleOfItsOwnPicture) {
  CarStage stage;
  std::vector<std::vector<std::uint8_t>> seen;
  for (const auto* wheel : Car::Management::VisualWheelsEntitiesHolder::Instance().GetAllVisualWheelsEntities()) {
    SCOPED_TRACE(wheel->ID());
    const auto icon = CarLook::RenderWheelIcon(stage.renderer, *wheel);
    ASSERT_TRUE(icon);
    const engine::PixelImage image = TopDown(*icon);
    if (const char* keep = std::getenv("ZARVO_KEEP_RENDERS")) {
      engine::WritePng(std::filesystem::path(keep) / ("icon_" + wheel->ID() + ".png"), image);
    }
    const Coverage box = OpaqueBox(image);
    EXPECT_GT(box.left, 2);
    EXPECT_LT(box.right, image.width - 3);
    EXPECT_GT(box.top, 2);
    EXPECT_LT(box.bottom, image.height - 3);
    // A wheel's size is judged by its height, where a car's is judged by its width.
    EXPECT_GT(box.bottom - box.top, image.height * 6 / 10);
    EXPECT_NEAR(box.left, image.width - 1 - box.right, image.width / 8);
    // Each picture is held against all earlier ones, so two models drawn alike fail at the second.
    for (const auto& other : seen) EXPECT_NE(other, image.rgba) << "each model has a picture of its own";
    seen.push_back(image.rgba);
  }
  // The count is fixed: a wheel model added to or taken from the catalogue needs this number
  // changed, and an empty catalogue fails here.
  EXPECT_EQ(seen.size(), 8U);
}

}  // namespace car_stage
