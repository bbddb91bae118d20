#include "scenes/locations/place_pictures.h"

#include <chrono>
#include <map>
#include <memory>
#include <vector>

#include "app_services/scene_loading/loading_pictures.h"
#include "engine/assets/assets.h"
#include "engine/core/globals.h"
#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "engine/render/picture_stage.h"
#include "engine/render/texture.h"
#include "engine/scene/application.h"
#include "engine/scene/game_object.h"
#include "engine/scene/templates.h"
#include "scenes/cars/car_look.h"
#include "scenes/locations/places.h"
#include "vehicle_physics/car_effects.h"
#include "vehicle_physics/car_rig.h"

namespace Scenes::Locations {

using engine::Vector3;

namespace {

constexpr int kPreviewWidth = 640;   // px: a launch card is about a third of the screen wide
constexpr int kPreviewHeight = 360;  // px
constexpr int kRideWidth = 1280;     // px: a loading screen fills the window
constexpr int kRideHeight = 720;     // px
constexpr float kSmokeStep = 0.5F;   // m of trail between puffs
constexpr int kPuffsAStep = 2;       // thicker than a ride's own trail: a still picture has no motion to read it by

/// The previews and ride pictures made this run, by picture name.
struct Previews {
  std::map<std::string, std::shared_ptr<engine::Texture>> textures;
  bool madeForGarage = false;
};

/// The scene a picture name belongs to: a place's preview, or a ride picture taken there.
std::string SceneOfPicture(const std::string& picture) {
  for (const char* scene : kPlaceScenes) {
    if (Describe(scene).picture == picture) return scene;
  }
  for (const RidePicture& ride : DescribeRidePictures().pictures) {
    if (ride.picture == picture) return ride.scene;
  }
  return {};
}

void LightAsThePlace(engine::PictureStage& stage, const PlaceLook& look) {
  ApplySkyAndFog(stage.settings, look);
  stage.SetSun(look.sunPitch, look.sunYaw, look.sunColor, look.sunIntensity, look.shadowStrength);
}

/// The smoke a drifting car has left behind one rear wheel: puffs laid from the oldest to the newest along a trail
/// that bends back from the wheel, each aged by the time the car took to come from it.
void LaySmoke(engine::Transform& holder, const Vector3& wheel, const RideCar& car) {
  engine::GameObject& go = engine::Templates::Instantiate(CarEffects::kTyreSmoke, &holder);
  auto* smoke = go.GetComponent<engine::ParticleSystem>();
  if (!smoke) return;
  std::vector<Vector3> trail;
  Vector3 at = wheel;
  float way = car.course + 180;
  for (float s = 0; s < car.smoke; s += kSmokeStep) {
    trail.push_back(at);
    at += engine::Euler(0, way, 0) * Vector3{0, 0, kSmokeStep};
    way += car.turn * kSmokeStep;
  }
  const Vector3 origin = holder.position();
  for (auto it = trail.rbegin(); it != trail.rend(); ++it) {
    go.transform().SetPosition(origin + *it);
    smoke->Emit(kPuffsAStep);
    smoke->Simulate(kSmokeStep / std::max(car.speed, 1.0F));
  }
}

/// A ride's cars posed under `holder` (stage axes), each dressed in its own look, the drifting ones in their smoke.
void PoseCars(engine::Transform& holder, const RidePicture& ride) {
  for (const RideCar& car : ride.cars) {
    const CarRigOptions rig = CarLook::RigOptions(car.car);
    engine::GameObject& body = engine::CreateGameObject(car.car + " in " + ride.picture, &holder);
    body.SetActive(false);
    const engine::Quaternion heading = engine::Euler(0, car.heading, 0);
    body.transform().SetLocalPosition(car.position + Vector3{0, rig.comHeight, 0});
    body.transform().SetLocalRotation(heading);
    CarRigOptions quiet = rig;
    quiet.withEngineSound = false;
    quiet.useDamage = false;
    CarRig::Build(body, quiet);
    CarLook::Apply(body, car.car);
    body.SetActive(true);
    if (car.smoke <= 0) continue;
    for (const float side : {-0.5F, 0.5F}) {
      const Vector3 wheel = car.position + heading * Vector3{side * rig.track, 0.3F, -rig.rearAxle};
      LaySmoke(holder, wheel, car);
    }
  }
}

/// Builds the place once and takes its preview and every ride picture set there.
void MakePicturesOf(engine::Renderer& renderer, const std::string& scene, Previews& previews) {
  const auto start = std::chrono::steady_clock::now();
  PlaceBuild build(Describe(scene));
  build.surfaces = MakeSurfaces(build.builder, build.place.look);
  for (const PlaceStep& step : PlaceSteps(scene)) step(build);
  engine::PictureStage stage;
  LightAsThePlace(stage, build.place.look);
  build.builder.FinishDrawn(scene, stage.root().transform());
  const float farClip = build.place.look.fogEndDistance * 1.5F;
  const PreviewPose& pose = build.place.preview;
  stage.Look(pose.eye, pose.target, pose.fieldOfView, farClip);
  if (auto texture = stage.Render(renderer, kPreviewWidth, kPreviewHeight)) {
    previews.textures[build.place.picture] = std::move(texture);
  }
  CarEffects::EnsureRegistered();
  for (const RidePicture& ride : DescribeRidePictures().pictures) {
    if (ride.scene != scene) continue;
    engine::GameObject& holder = engine::CreateGameObject(ride.picture, &stage.root().transform());
    PoseCars(holder.transform(), ride);
    stage.Look(ride.view.eye, ride.view.target, ride.view.fieldOfView, farClip);
    if (auto texture = stage.Render(renderer, kRideWidth, kRideHeight)) {
      previews.textures[ride.picture] = std::move(texture);
    }
    holder.SetActive(false);
  }
  engine::Log::Info("pictures of {} made in {:.0f} ms", scene,
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

}  // namespace

const RidePictures& DescribeRidePictures() { return engine::Assets::Load<RidePictures>("Locations/RidePictures"); }

std::shared_ptr<engine::Texture> PlacePreviewTexture(const std::string& picture) {
  Previews& previews = engine::Globals::Get<Previews>();
  auto it = previews.textures.find(picture);
  if (it == previews.textures.end()) {
    const std::string scene = SceneOfPicture(picture);
    auto* renderer = engine::Application::Current().GetModule<engine::Renderer>();
    if (scene.empty() || !renderer) return nullptr;
    MakePicturesOf(*renderer, scene, previews);
    it = previews.textures.find(picture);
    if (it == previews.textures.end()) return nullptr;
  }
  return it->second;
}

std::uint32_t PlacePreview(const std::string& picture) {
  auto texture = PlacePreviewTexture(picture);
  return texture ? texture->glId() : 0;
}

void MakePlacePreviewsForTheGarage(engine::Application& app) {
  app.scenes().sceneLoaded.Add([](const std::string& scene) {
    Previews& previews = engine::Globals::Get<Previews>();
    if (scene != "Garage" || previews.madeForGarage) return;
    previews.madeForGarage = true;
    std::vector<std::string> pictures;
    pictures.reserve(kPlaceScenes.size() + DescribeRidePictures().pictures.size());
    for (const char* place : kPlaceScenes) pictures.push_back(Describe(place).picture);
    for (const RidePicture& ride : DescribeRidePictures().pictures) pictures.push_back(ride.picture);
    for (const std::string& picture : pictures) {
      if (std::uint32_t texture = PlacePreview(picture)) SceneLoading::LoadingPictures::Register(picture, texture);
    }
  });
}

}  // namespace Scenes::Locations
