/*
 * Makes a place in steps, so that loading can report progress between them, then turns the result
 * into a scene. Prepare runs one step a call and Build runs whatever is left, both on one shared
 * PlaceLoad, so Build also works with no Prepare before it.
 */
#include <string>

#include "engine/core/globals.h"
#include "engine/core/log.h"
#include "scenes/locations/places.h"

namespace Scenes::Locations {

namespace {

/// The one place being prepared behind the loading screen.
struct PlaceLoad {
  std::string scene;
  std::unique_ptr<PlaceBuild> build;
  std::vector<PlaceStep> steps;
  std::size_t next = 0;
};

// Resumes the load in progress when the name matches; another name discards it and starts over.
PlaceLoad& Begin(const std::string& scene) {
  PlaceLoad& load = engine::Globals::Get<PlaceLoad>();
  if (load.scene != scene || !load.build) {
    load.scene = scene;
    load.build = std::make_unique<PlaceBuild>(Describe(scene));
    load.build->surfaces = MakeSurfaces(load.build->builder, load.build->place.look);
    load.steps = PlaceSteps(scene);
    load.next = 0;
  }
  return load;
}

float Prepare(const std::string& scene) {
  PlaceLoad& load = Begin(scene);
  if (load.next < load.steps.size()) load.steps[load.next++](*load.build);
  // With four steps, successive calls return 0.25, 0.5, 0.75 and 1; having no steps counts as
  // done, avoiding 0/0.
  return load.steps.empty() ? 1.0F : static_cast<float>(load.next) / static_cast<float>(load.steps.size());
}

void Build(engine::Scene& scene, const std::string& name) {
  PlaceLoad& load = Begin(name);
  while (load.next < load.steps.size()) load.steps[load.next++](*load.build);
  PlaceBuild& build = *load.build;
  ApplyLook(scene, build.place.look);
  const int triangles = build.builder.triangleCount();
  build.builder.Finish(name);
  for (const auto& finish : build.finishers) finish(scene);
  AddRideCamera(scene, build.place);
  engine::Log::Info("place {} built: {} triangles", name, triangles);
  // Leaves `build` null, so loading the same place again starts afresh in Begin.
  load = PlaceLoad{};
}

}  // namespace

std::vector<PlaceStep> PlaceSteps(const std::string& scene) {
  if (scene == kHarbourScene) return HarbourSteps();
  if (scene == kMountainPassScene) return MountainPassSteps();
  if (scene == kDesertRouteScene) return DesertRouteSteps();
  // Any unmatched name gets these steps.
  return ProvingGroundSteps();
}

void RegisterPlaces(engine::SceneManager& scenes) {
  for (const char* name : kPlaceScenes) {
    scenes.Register({name, [name](float) { return Prepare(name); }, [name](engine::Scene& s) { Build(s, name); }});
  }
}

void BuildPlaceNow(engine::Scene& scene, const char* sceneName) { Build(scene, sceneName); }

}  // namespace Scenes::Locations
