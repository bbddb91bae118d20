#include "scenes/cars/car_pictures.h"

#include "app_services/scene_loading/loading_pictures.h"
#include "cars/model/car_entities_holder.h"
#include "cars/model/visual_wheels_entities_holder.h"
#include "engine/core/globals.h"
#include "engine/core/log.h"
#include "engine/render/picture_stage.h"
#include "engine/render/texture.h"
#include "engine/scene/application.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "scenes/cars/car_look.h"
#include "scenes/cars/car_look_wheels.h"
#include "vehicle_physics/car_rig.h"

namespace CarLook {

namespace {

constexpr int kIconWidth = 384;            // px: the car list's buttons are wide
constexpr int kIconHeight = 216;           // px
constexpr int kWheelIconWidth = 256;       // px: the wheel cards' picture area is a little wider than tall
constexpr int kWheelIconHeight = 196;      // px
constexpr float kWheelIconRadius = 0.33F;  // m: the wheel shown is a common car's
constexpr float kWheelIconTyreWidth = 0.22F;

/// The car and wheel icons made this run; a registered texture name must outlive every screen that shows it.
struct CarIcons {
  std::vector<std::shared_ptr<engine::Texture>> textures;
  bool made = false;
};

void LightTheStudio(engine::PictureStage& stage) {
  engine::RenderSettings& rs = stage.settings;
  rs.ambientSky = engine::Color::FromHex("#9AA6BA");
  rs.ambientGround = engine::Color::FromHex("#3A3836");
  rs.ambientIntensity = 0.85F;
  rs.skyTop = engine::Color::FromHex("#2A3344");
  rs.skyHorizon = engine::Color::FromHex("#C8D2E0");
  rs.skyGround = engine::Color::FromHex("#1C1C1E");
  rs.fog = false;
  stage.SetSun(42, 200, {1, 0.97F, 0.92F, 1}, 1.35F, 0.55F);
  stage.ClearTo({0, 0, 0, 0});
}

}  // namespace

std::shared_ptr<engine::Texture> RenderCarIcon(engine::Renderer& renderer, const std::string& carId) {
  engine::PictureStage stage;
  LightTheStudio(stage);
  const CarRigOptions rig = RigOptions(carId);
  engine::GameObject& car = engine::CreateGameObject(carId + " icon", &stage.root().transform());
  car.SetActive(false);
  car.transform().SetLocalPosition({0, rig.comHeight, 0});
  CarRigOptions quiet = rig;
  quiet.withEngineSound = false;
  CarRig::Build(car, quiet);
  Apply(car, carId);
  car.SetActive(true);
  // Front three-quarter from a little above, framed on the car's length.
  const float length = rig.frontAxle + rig.rearAxle + 1.9F;
  // Aimed a little to the right of the car's middle: its near nose fills more of the picture than its tail.
  const engine::Vector3 target{-0.22F, 0.55F, 0.22F};
  stage.Look(target + engine::Vector3{0.62F, 0.28F, 0.73F} * (length * 1.55F), target, 26);
  return stage.Render(renderer, kIconWidth, kIconHeight);
}

std::shared_ptr<engine::Texture> RenderWheelIcon(engine::Renderer& renderer,
                                                 const Car::Management::VisualWheelEntity& wheel) {
  engine::PictureStage stage;
  LightTheStudio(stage);
  engine::GameObject& holder = engine::CreateGameObject(wheel.ID() + " icon", &stage.root().transform());
  ShowWheel(BuildWheel(holder.transform(), false, kWheelIconRadius, kWheelIconTyreWidth, 0), wheel);
  // The rim's face, turned a little toward the front and seen from a little above, so the spokes' sides, the dish
  // and the brake behind them show.
  stage.Look(engine::Vector3{1, 0.14F, 0.3F} * 1.3F, {0, 0, 0}, 30);
  return stage.Render(renderer, kWheelIconWidth, kWheelIconHeight);
}

void MakeCarIconsForTheGarage(engine::Application& app) {
  app.scenes().sceneLoaded.Add([&app](const std::string& scene) {
    CarIcons& icons = engine::Globals::Get<CarIcons>();
    auto* renderer = app.GetModule<engine::Renderer>();
    if (scene != "Garage" || icons.made || !renderer) return;
    icons.made = true;
    for (const auto* car : Car::Management::CarEntitiesHolder::Instance().GetAllCarsEntities()) {
      auto texture = RenderCarIcon(*renderer, car->ID());
      if (!texture) continue;
      SceneLoading::LoadingPictures::Register(car->previewIcon, texture->glId());
      icons.textures.push_back(std::move(texture));
    }
    const std::size_t cars = icons.textures.size();
    for (const auto* wheel : Car::Management::VisualWheelsEntitiesHolder::Instance().GetAllVisualWheelsEntities()) {
      auto texture = RenderWheelIcon(*renderer, *wheel);
      if (!texture) continue;
      SceneLoading::LoadingPictures::Register(wheel->Icon(), texture->glId());
      icons.textures.push_back(std::move(texture));
    }
    engine::Log::Info("car icons made: {}, wheel icons: {}", cars, icons.textures.size() - cars);
  });
}

}  // namespace CarLook
