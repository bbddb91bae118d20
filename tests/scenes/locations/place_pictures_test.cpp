// The places' preview pictures: each drawn from its preview pose in its own light, made once a run, and nothing for
// a picture name that no place has; and the ride pictures that every ride's loading look shows.
#include "scenes/locations/place_pictures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "app_services/scene_loading/loading_screens_appearance_holder.h"
#include "engine/host/host.h"
#include "engine/render/renderer.h"
#include "engine/render/screenshot.h"
#include "engine/render/texture.h"
#include "scenes/cars/car_look.h"
#include "scenes/locations/location_description.h"
#include "scenes/locations/places.h"
#include "support/test_app.h"

namespace {

namespace Locations = Scenes::Locations;

engine::PixelImage TopDown(const engine::Texture& texture) {
  engine::PixelImage image{texture.width(), texture.height(), {}};
  const std::size_t row = static_cast<std::size_t>(texture.width()) * 4;
  image.rgba.resize(texture.pixels().size());
  for (int y = 0; y < texture.height(); ++y) {
    std::copy_n(&texture.pixels()[static_cast<std::size_t>(texture.height() - 1 - y) * row], row,
                &image.rgba[static_cast<std::size_t>(y) * row]);
  }
  return image;
}

/// Distinct colours in the picture, a few bits each: sky and bare ground alone give a handful, a place many.
std::size_t Colours(const engine::PixelImage& image) {
  std::set<int> colours;
  for (int y = 0; y < image.height; y += 2) {
    for (int x = 0; x < image.width; x += 2) {
      const engine::Color c = image.At(x, y);
      colours.insert(static_cast<int>(c.r * 31) << 10 | static_cast<int>(c.g * 31) << 5 | static_cast<int>(c.b * 31));
    }
  }
  return colours.size();
}

TEST(PlacePreviews, EveryPlaceIsDrawnFromItsPoseOnceARun) {
  testing_support::TempDir dir;
  engine::Host host(engine::HostOptions{"test", 320, 180});
  engine::Application app(testing_support::TestOptions(dir.path()));
  auto& renderer = app.AddModule<engine::Renderer>(320, 180);
  for (const char* scene : Locations::kPlaceScenes) {
    const Locations::LocationDescription& place = Locations::Describe(scene);
    SCOPED_TRACE(scene);
    ASSERT_NE(place.preview.eye, place.preview.target);
    const auto texture = Locations::PlacePreviewTexture(place.picture);
    ASSERT_TRUE(texture);
    const engine::PixelImage image = TopDown(*texture);
    if (const char* keep = std::getenv("ZARVO_KEEP_RENDERS")) {
      engine::WritePng(std::filesystem::path(keep) / ("preview_" + place.picture + ".png"), image);
    }
    EXPECT_GT(Colours(image), 60u);
    EXPECT_EQ(Locations::PlacePreviewTexture(place.picture), texture);
    EXPECT_EQ(Locations::PlacePreview(place.picture), texture->glId());
  }
  EXPECT_EQ(Locations::PlacePreview("no-such-place"), 0u);
  EXPECT_EQ(renderer.stats().triangles, 0);
}

// A look that names a picture nobody makes shows only its colour wash: every ride's look must find its own.
TEST(RidePictures, EveryRideLookShowsAPictureOfItsRide) {
  testing_support::TempDir dir;
  engine::Host host(engine::HostOptions{"test", 320, 180});
  engine::Application app(testing_support::TestOptions(dir.path()));
  app.AddModule<engine::Renderer>(320, 180);
  CarLook::RegisterMeshes();
  const auto& holder = SceneLoading::LoadingScreensAppearanceHolder::Instance();
  std::vector<SceneLoading::LoadingScreenAppearance> looks{holder.alphaMultiplayerAppearance};
  for (const char* mode : {"DriftRideMode", "RacingRideMode", "TestDriveRideMode"}) {
    SceneLoading::LoadingScreenAppearance look;
    ASSERT_TRUE(holder.TryGetAppearanceData(mode, look)) << mode;
    looks.push_back(look);
  }
  std::set<std::string> shown;
  for (const auto& look : looks) {
    SCOPED_TRACE(look.title);
    ASSERT_EQ(look.backgroundSprites.size(), 1u);
    const std::string& picture = look.backgroundSprites.front();
    EXPECT_TRUE(shown.insert(picture).second) << picture << " shows two kinds of ride";
    const auto texture = Locations::PlacePreviewTexture(picture);
    ASSERT_TRUE(texture) << picture;
    const engine::PixelImage image = TopDown(*texture);
    if (const char* keep = std::getenv("ZARVO_KEEP_RENDERS")) {
      engine::WritePng(std::filesystem::path(keep) / ("ride_" + picture + ".png"), image);
    }
    EXPECT_GT(Colours(image), 60u);
  }
}

}  // namespace
