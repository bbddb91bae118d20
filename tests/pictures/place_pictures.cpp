// Pictures of every place as a player rides it: a catalogue car drifted round each place's first road by the test
// driver, seen from the ride camera at three points along the road, each taken in a slide on the asphalt where one
// comes. Usage: zarvo-place-pictures FOLDER writes FOLDER/<place>-<1..3>.png at 1280x720.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app_services/profile/local_user_runtime_profile.h"
#include "cars/configuring/car_entity_reader.h"
#include "cars/model/car_entities_holder.h"
#include "engine/host/host.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screenshot.h"
#include "engine/scene/game_object.h"
#include "engine/scene/templates.h"
#include "scenes/cars/car_templates.h"
#include "scenes/locations/drift_driver.h"
#include "scenes/locations/places.h"
#include "scenes/locations/road_builder.h"
#include "vehicle_physics/camera_options.h"
#include "vehicle_physics/companions/chase_camera.h"
#include "vehicle_physics/companions/vehicle_physics_scene_manager.h"
#include "vehicle_physics/vehicle_physics.h"

namespace {

namespace Locations = Scenes::Locations;

constexpr int kWidth = 1280, kHeight = 720;
constexpr double kFrame = 1.0 / 60.0;
constexpr float kStops[] = {0.15F, 0.45F, 0.75F};  // of the lap, where each picture is looked for
constexpr float kSliding = 12;                     // degrees of body slip that make a slide worth showing
constexpr double kLongestWait = 8;                 // s after a stop at most, slide or not
constexpr double kLongestRide = 240;               // s per place at most

/// Which car rides where: a different one in each place, so the pictures show the garage too.
struct PlaceRide {
  const char* scene;
  const char* car;
};
constexpr PlaceRide kRides[] = {{Locations::kHarbourScene, "kestrel"},
                                {Locations::kMountainPassScene, "tessera"},
                                {Locations::kDesertRouteScene, "vyrex"},
                                {Locations::kProvingGroundScene, "pipit"}};

/// Drives a drift round the ride's place and writes its three pictures into `folder`; returns how many it wrote.
int Ride(const PlaceRide& ride, const std::filesystem::path& folder) {
  const std::string scene = ride.scene;
  testing_support::TempDir dir;
  engine::Host host(engine::HostOptions{"pictures", kWidth, kHeight});
  engine::Application app(testing_support::TestOptions(dir.path()));
  auto& renderer = app.AddModule<engine::Renderer>(kWidth, kHeight);
  places_testing::LoadPlace(app, scene);
  const Locations::LocationDescription& place = Locations::Describe(scene);
  const Locations::RoadDescription& road = place.roads.front();
  const places_testing::LapLine lap = places_testing::LapOf(road);
  const Locations::SpawnPose start = place.Spawn("DriftRideMode");
  const auto& entity = Car::Management::CarEntitiesHolder::Instance().GetCarEntity(ride.car);
  // The car as the garage builds it, with its body, paint and wheels, driven in the drift preset.
  Scenes::RegisterCarTemplates();
  VehiclePhysicsSceneManager::SetBehavior(0);
  engine::GameObject& body = engine::Templates::Instantiate(entity.carTemplate, start.position, start.rotation());
  VehiclePhysics& car = *body.GetComponent<VehiclePhysics>();
  car.DeactivateEngineSound();
  UserProfile::LocalUserRuntimeProfile::SetDrivenCar(body.GetComponent<Car::Management::CarEntityReader>());
  VehiclePhysicsSceneManager::RegisterPlayer(&car);
  engine::Camera* camera = engine::Camera::main();
  camera->gameObject().AddComponent<CameraModesController>().SetDefaultCameraOptions();
  camera->GetComponent<ChaseCamera>()->SetTarget(&car);
  places_testing::DriftDriver driver(lap, Locations::InnerHalfWidth(road), lap.Project(start.position, 0, lap.length));
  const float first = driver.along();
  // Only the frames that become pictures are drawn: the ride between them runs without the camera.
  camera->SetEnabled(false);
  int written = 0;
  double waited = 0;
  for (double t = 0; t < kLongestRide && written < 3; t += kFrame) {
    driver.Drive(car, static_cast<float>(kFrame));
    app.RunFrame(kFrame);
    const float travelled = std::fmod(driver.along() - first + lap.length, lap.length);
    if (travelled < kStops[written] * lap.length) continue;
    waited += kFrame;
    const engine::Vector3 offLine = car.transform().position() - lap.At(driver.along());
    const bool onAsphalt = std::hypot(offLine.x, offLine.z) < road.width / 2 - 1;
    if ((std::fabs(places_testing::BodySlip(car)) < kSliding || !onAsphalt) && waited < kLongestWait) continue;
    camera->SetEnabled(true);
    const std::filesystem::path file = folder / (scene + "-" + std::to_string(++written) + ".png");
    engine::WritePng(file, renderer.ReadPixels());
    camera->SetEnabled(false);
    std::printf("%s at %.0f km/h, %.0f degrees of slip\n", file.string().c_str(), car.speed,
                places_testing::BodySlip(car));
    waited = 0;
  }
  return written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: zarvo-place-pictures FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  int missing = 0;
  for (const PlaceRide& ride : kRides) missing += 3 - Ride(ride, folder);
  if (missing > 0) std::fprintf(stderr, "%d pictures were not reached\n", missing);
  return missing > 0 ? 1 : 0;
}
