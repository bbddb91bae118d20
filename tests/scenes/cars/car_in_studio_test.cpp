// The garage studio is dark on purpose, so that the car on show is the brightest thing in it: here the darkest
// paint must still stand out from the room behind it, from each side the garage camera films.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "cars/model/paints_holder.h"
#include "engine/host/host.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/screenshot.h"
#include "engine/scene/scene.h"
#include "scenes/cars/car_look.h"
#include "scenes/studio/studio.h"
#include "support/test_app.h"
#include "vehicle_physics/car_rig.h"

namespace {

using engine::Vector3;

constexpr int kWidth = 480;
constexpr int kHeight = 270;

float Luminance(const engine::PixelImage& image, int x, int y) {
  const engine::Color c = image.At(x, y);
  return 0.2126F * c.r + 0.7152F * c.g + 0.0722F * c.b;
}

TEST(CarInStudio, ABlackCarStandsOutFromTheRoomBehindIt) {
  testing_support::TempDir dir;
  engine::Host host(engine::HostOptions{"test", kWidth, kHeight});
  engine::Application app(testing_support::TestOptions(dir.path()));
  engine::Renderer& renderer = app.AddModule<engine::Renderer>(kWidth, kHeight);
  CarLook::RegisterMeshes();
  const Scenes::StudioCamera view;
  const Vector3 stage = Scenes::BuildStudio(app.scenes().activeScene(), view);
  engine::Camera* camera = engine::FindObjectOfType<engine::Camera>();
  ASSERT_NE(camera, nullptr);

  // The turntable's top to stand on, as the garage gives it.
  engine::CreateGameObject("Stand").AddComponent<engine::BoxCollider>(stage + Vector3{0, -0.5F, 0}, Vector3{20, 1, 20});
  const CarRigOptions rig = CarLook::RigOptions("pipit");
  engine::GameObject& car = engine::CreateGameObject("pipit");
  car.SetActive(false);
  car.transform().SetPosition(stage + Vector3{0, rig.comHeight, 0});
  CarRigOptions quiet = rig;
  quiet.withEngineSound = false;
  CarRig::Build(car, quiet);
  const CarLook::CarLookParts parts = CarLook::Apply(car, "pipit");
  // The darkest paint of the catalogue, as the paint screen puts it on.
  const Car::Management::CarPaintCard& black = Car::Management::PaintsHolder::Instance().GetPaint("Black");
  engine::Material& paint = *parts.bodyRenderer->materials()[parts.paintMaterial];
  paint.SetColor("_BaseColor", black.targetColor);
  paint.SetFloat("_Power", black.power);
  paint.SetFloat("_Multiply", black.multiply);
  paint.SetFloat("_Smoothness", black.smoothness);
  car.SetActive(true);
  testing_support::RunFrames(app, 60);

  // From the garage's side views round the car: where the car stands in front of the dark room (the room alone
  // reads darker than kDarkRoom there), the mean difference between the picture with the car and the room alone.
  // The lit turntable and the car's shadow on it are left out: against them any car shows.
  constexpr float kDarkRoom = 0.1F;
  for (float yaw : {40.0F, 140.0F, 230.0F, 320.0F}) {
    const float radians = yaw * 3.14159265F / 180;
    const Vector3 eye = stage + Vector3{std::sin(radians) * 5.5F, 1.55F, std::cos(radians) * 5.5F};
    camera->transform().SetPosition(eye);
    camera->transform().LookAt(stage + Vector3{0, 0.5F, 0});
    car.SetActive(true);
    testing_support::RunFrames(app, 2);
    const engine::PixelImage with = renderer.ReadPixels();
    car.SetActive(false);
    testing_support::RunFrames(app, 2);
    const engine::PixelImage without = renderer.ReadPixels();
    if (const char* keep = std::getenv("ZARVO_KEEP_RENDERS")) {
      engine::WritePng(std::filesystem::path(keep) / ("studio_black_" + std::to_string(int(yaw)) + ".png"), with);
    }
    double difference = 0;
    int covered = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const float room = Luminance(without, x, y);
        const float d = std::abs(Luminance(with, x, y) - room);
        if (d > 0.004F && room < kDarkRoom) {
          difference += d;
          ++covered;
        }
      }
    }
    ASSERT_GT(covered, kWidth * kHeight / 100) << "the car stands before the room from " << yaw;
    EXPECT_GT(difference / covered, 0.06) << "the black car stands out from the room, seen from " << yaw;
  }
  car.SetActive(true);
}

}  // namespace
