#pragma once
/// The places rides happen in, each a scene by its name. A place is made in steps while the loading screen is up
/// (one step a frame, so the screen keeps moving), and its objects are created when the scene is activated.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/terrain.h"
#include "engine/scene/scene.h"
#include "scenes/locations/place_kit.h"

namespace Scenes::Locations {

inline constexpr const char* kHarbourScene = "Harbour";
inline constexpr const char* kMountainPassScene = "MountainPass";
inline constexpr const char* kDesertRouteScene = "DesertRoute";
inline constexpr const char* kProvingGroundScene = "ProvingGround";

/// A place being made: its description, the geometry gathered so far, and what to do once its scene is active.
struct PlaceBuild {
  explicit PlaceBuild(const LocationDescription& description) : place(description) {
    builder.palette = description.palette;
  }
  const LocationDescription& place;
  PlaceBuilder builder;
  PlaceSurfaces surfaces;
  std::vector<engine::SplinePath> roads;
  std::shared_ptr<engine::TerrainData> terrain;  // the mountain's ground
  /// Run in order in the new scene after the gathered geometry is created.
  std::vector<std::function<void(engine::Scene&)>> finishers;
};

using PlaceStep = std::function<void(PlaceBuild&)>;

std::vector<PlaceStep> HarbourSteps();
std::vector<PlaceStep> MountainPassSteps();
std::vector<PlaceStep> DesertRouteSteps();
std::vector<PlaceStep> ProvingGroundSteps();

/// The steps that make the place of this scene name (the proving ground's for a name it does not know).
std::vector<PlaceStep> PlaceSteps(const std::string& scene);

/// The scene names of every place, in the order a player meets them.
inline constexpr std::array<const char*, 4> kPlaceScenes{kHarbourScene, kMountainPassScene, kDesertRouteScene,
                                                         kProvingGroundScene};

/// Registers every place's scene.
void RegisterPlaces(engine::SceneManager& scenes);

/// Makes a place at once into `scene` (what a scene's build does when nothing was prepared).
void BuildPlaceNow(engine::Scene& scene, const char* sceneName);

}  // namespace Scenes::Locations
