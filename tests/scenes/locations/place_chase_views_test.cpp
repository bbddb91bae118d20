// Every place as a player sees it: the starter car standing at points along each road, seen from the ride camera in
// its first preset. Nothing stands between the camera and the car, and the car sits in the middle of the picture.
// With ZARVO_KEEP_RENDERS naming a folder the pictures are kept there, to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "cars/instancing/car_instancer.h"
#include "cars/model/car_entities_holder.h"
#include "engine/host/host.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screenshot.h"
#include "engine/scene/game_object.h"
#include "engine/scene/templates.h"
#include "place_fixture.h"
#include "scenes/cars/car_templates.h"
#include "scenes/locations/places.h"
#include "scenes/locations/road_builder.h"
#include "vehicle_physics/camera_options.h"
#include "vehicle_physics/companions/chase_camera.h"
#include "vehicle_physics/vehicle_physics.h"

namespace {

namespace Locations = Scenes::Locations;
using engine::Vector3;

constexpr int kWidth = 960, kHeight = 540;
constexpr float kStops[] = {0.12F, 0.37F, 0.62F, 0.87F};  // of each road's length

/// Where the car's pixels are: the rows and columns of the picture that change when the car is taken away. Far
/// thin edges shimmer a little from frame to frame: a row or column counts only with a run of change across it.
struct CarInPicture {
  int left = kWidth, right = -1, top = kHeight, bottom = -1, pixels = 0;
};

CarInPicture Difference(const engine::PixelImage& with, const engine::PixelImage& without) {
  constexpr int kRowChange = 60, kColumnChange = 10;  // pixels
  std::vector<int> rows(kHeight, 0), columns(kWidth, 0);
  CarInPicture car;
  for (int y = 0; y < with.height; ++y) {
    for (int x = 0; x < with.width; ++x) {
      const engine::Color a = with.At(x, y), b = without.At(x, y);
      if (std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) < 0.08F) continue;
      ++car.pixels;
      ++rows[static_cast<std::size_t>(y)];
      ++columns[static_cast<std::size_t>(x)];
    }
  }
  for (int y = 0; y < kHeight; ++y) {
    if (rows[static_cast<std::size_t>(y)] < kRowChange) continue;
    car.top = std::min(car.top, y);
    car.bottom = std::max(car.bottom, y);
  }
  for (int x = 0; x < kWidth; ++x) {
    if (columns[static_cast<std::size_t>(x)] < kColumnChange) continue;
    car.left = std::min(car.left, x);
    car.right = std::max(car.right, x);
  }
  return car;
}

class PlaceChaseViews : public testing::TestWithParam<const char*> {};

TEST_P(PlaceChaseViews, TheCarStandsClearInTheMiddleOfTheRideCamera) {
  testing_support::TempDir dir;
  engine::Host host(engine::HostOptions{"test", kWidth, kHeight});
  engine::Application app(testing_support::TestOptions(dir.path()));
  auto& renderer = app.AddModule<engine::Renderer>(kWidth, kHeight);
  places_testing::LoadPlace(app, GetParam());
  Scenes::RegisterCarTemplates();
  const auto& starter = Car::Management::CarEntitiesHolder::Instance().GetDefaultCarEntity();
  engine::Camera* camera = engine::Camera::main();
  ASSERT_TRUE(camera);
  auto& presets = camera->gameObject().AddComponent<CameraModesController>();
  presets.SetDefaultCameraOptions();
  auto* chase = camera->GetComponent<ChaseCamera>();
  ASSERT_TRUE(chase);
  const char* keep = std::getenv("ZARVO_KEEP_RENDERS");
  const Locations::LocationDescription& place = Locations::Describe(GetParam());
  for (std::size_t r = 0; r < place.roads.size(); ++r) {
    const engine::SplinePath path = Locations::RoadPath(place.roads[r]);
    for (float stop : kStops) {
      const std::string name = std::string("chase_") + GetParam() + "_" + std::to_string(r) + "_" +
                               std::to_string(static_cast<int>(stop * 100)) + ".png";
      SCOPED_TRACE(name);
      const engine::PathFrame f = path.FrameAt(stop * path.length());
      const float yaw = std::atan2(f.forward.x, f.forward.z) * engine::kRad2Deg;
      engine::GameObject& car = engine::Templates::Instantiate(starter.carTemplate, f.position + Vector3{0, 0.6F, 0},
                                                               engine::Euler(0, yaw, 0));
      VehiclePhysics& physics = *car.GetComponent<VehiclePhysics>();
      physics.DeactivateEngineSound();
      chase->SetTarget(&physics);
      // A second on its springs, drawn only at its end.
      camera->SetEnabled(false);
      testing_support::RunFrames(app, 60);
      camera->SetEnabled(true);
      chase->Snap();
      testing_support::RunFrames(app, 2);
      if (keep) engine::WritePng(std::filesystem::path(keep) / name, renderer.ReadPixels());
      // Told apart from the place by taking it away, its long shadow first so that only the car itself differs.
      Car::Management::CarInstancer::DisableShadows(car);
      testing_support::RunFrames(app, 1);
      const engine::PixelImage with = renderer.ReadPixels();
      car.SetActive(false);
      testing_support::RunFrames(app, 1);
      const engine::PixelImage without = renderer.ReadPixels();
      const CarInPicture seen = Difference(with, without);
      // Whole and unhidden: a good share of the picture, inside it, centred across and in the lower middle.
      EXPECT_GT(seen.pixels, kWidth * kHeight / 40);
      EXPECT_GT(seen.left, 0);
      EXPECT_LT(seen.right, kWidth - 1);
      EXPECT_NEAR((seen.left + seen.right) / 2, kWidth / 2, kWidth / 10);
      EXPECT_GT(seen.top, kHeight / 4) << "the camera looks down on the car from too high";
      EXPECT_LT(seen.bottom, kHeight - 1);
      engine::Destroy(car);
      testing_support::RunFrames(app, 1);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Places, PlaceChaseViews, testing::ValuesIn(Locations::kPlaceScenes),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
