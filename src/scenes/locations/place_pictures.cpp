#include "scenes/locations/place_pictures.h"

#include <chrono>
#include <map>
#include <memory>

#include "app_services/scene_loading/loading_pictures.h"
#include "engine/core/globals.h"
#include "engine/core/log.h"
#include "engine/render/picture_stage.h"
#include "engine/render/texture.h"
#include "engine/scene/application.h"
#include "engine/scene/game_object.h"
#include "scenes/locations/places.h"

namespace Scenes::Locations {

namespace {

constexpr int kPreviewWidth = 640;   // px: a launch card is about a third of the screen wide
constexpr int kPreviewHeight = 360;  // px

/// The previews made this run, by picture name.
struct Previews {
  std::map<std::string, std::shared_ptr<engine::Texture>> textures;
  bool madeForGarage = false;
};

const char* SceneOfPicture(const std::string& picture) {
  for (const char* scene : kPlaceScenes) {
    if (Describe(scene).picture == picture) return scene;
  }
  return nullptr;
}

void LightAsThePlace(engine::PictureStage& stage, const PlaceLook& look) {
  ApplySkyAndFog(stage.settings, look);
  stage.SetSun(look.sunPitch, look.sunYaw, look.sunColor, look.sunIntensity, look.shadowStrength);
}

std::shared_ptr<engine::Texture> RenderPreview(engine::Renderer& renderer, const char* scene) {
  const auto start = std::chrono::steady_clock::now();
  PlaceBuild build(Describe(scene));
  build.surfaces = MakeSurfaces(build.builder);
  for (const PlaceStep& step : PlaceSteps(scene)) step(build);
  engine::PictureStage stage;
  LightAsThePlace(stage, build.place.look);
  build.builder.FinishDrawn(scene, stage.root().transform());
  const PreviewPose& pose = build.place.preview;
  stage.Look(pose.eye, pose.target, pose.fieldOfView, build.place.look.fogEndDistance * 1.5F);
  auto texture = stage.Render(renderer, kPreviewWidth, kPreviewHeight);
  engine::Log::Info("preview of {} made in {:.0f} ms", scene,
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  return texture;
}

}  // namespace

std::shared_ptr<engine::Texture> PlacePreviewTexture(const std::string& picture) {
  Previews& previews = engine::Globals::Get<Previews>();
  auto it = previews.textures.find(picture);
  if (it == previews.textures.end()) {
    const char* scene = SceneOfPicture(picture);
    auto* renderer = engine::Application::Current().GetModule<engine::Renderer>();
    if (!scene || !renderer) return nullptr;
    auto texture = RenderPreview(*renderer, scene);
    if (!texture) return nullptr;
    it = previews.textures.emplace(picture, std::move(texture)).first;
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
    for (const char* place : kPlaceScenes) {
      const std::string& picture = Describe(place).picture;
      if (std::uint32_t texture = PlacePreview(picture)) SceneLoading::LoadingPictures::Register(picture, texture);
    }
  });
}

}  // namespace Scenes::Locations
