#pragma once
/// What every place shares: its light and sky, its materials, the ground it stands on, the walls at the world's edge
/// and the chase camera. A place's own file lays out its roads and props with these.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "engine/scene/scene.h"
#include "scenes/locations/location_description.h"
#include "scenes/locations/place_builder.h"
#include "scenes/locations/road_builder.h"

namespace Scenes::Locations {

/// The drawing layers most places use, made once per place.
struct PlaceSurfaces {
  int yard = -1;    // open asphalt, tagged "Road"
  int ground = -1;  // the plain beyond the roads
  int verge = -1;
  int kerb = -1;
  int barrier = -1;
  int props = -1;    // painted props, colour in the vertices
  int ribbed = -1;   // corrugated steel (containers, sheds)
  int glow = -1;     // lamps
  int foliage = -1;  // trees, drawn without a highlight
  int rock = -1;     // distant landforms, drawn far
};

/// The place's sky, ambient light and fog, written into `rs`.
void ApplySkyAndFog(engine::RenderSettings& rs, const PlaceLook& look);
/// Sets the scene's sky, ambient light and fog and adds its sun.
void ApplyLook(engine::Scene& scene, const PlaceLook& look);
/// The common layers in `builder`, painted with the place's palette.
PlaceSurfaces MakeSurfaces(PlaceBuilder& builder);
/// The asphalt layer of one road (its markings depend on its width).
int MakeRoadSurface(PlaceBuilder& builder, const RoadDescription& road);
/// Every road of the description swept into the builder; returns their centre lines.
std::vector<engine::SplinePath> BuildRoads(PlaceBuilder& builder, const LocationDescription& place,
                                           const PlaceSurfaces& surfaces, const RoadFooting& footing = {});

/// A flat ground on y = 0 over the world square, in tiles that cull, solid and of the place's ground material. The
/// drawn ground may begin at `from` (its least x and z, m) to leave room for water.
void BuildFlatGround(PlaceBuilder& builder, const LocationDescription& place, int surface,
                     engine::Vector2 from = engine::Vector2{-1e9F});
/// Tall solid walls round the world square, so nothing leaves it.
void BuildWorldWalls(PlaceBuilder& builder, const LocationDescription& place);

/// A rectangular asphalt yard with a barrier round its edge, open where a road's end meets it.
struct Yard {
  engine::Vector3 centre{0};  // m, its top
  engine::Vector2 size{100};  // m along x and z
};
void BuildYard(PlaceBuilder& builder, const LocationDescription& place, const PlaceSurfaces& surfaces,
               const Yard& yard);

/// The main camera, a chase camera on the player's car, and the car-physics hub of the scene.
void AddRideCamera(engine::Scene& scene, const LocationDescription& place, float farClip = 1500);

}  // namespace Scenes::Locations
