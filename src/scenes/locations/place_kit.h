#pragma once
/// What every place shares: its light and sky, its materials, the ground it stands on, the walls at the world's edge
/// and the chase camera. A place's own file lays out its roads and props with these.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "scenes/locations/location_description.h"
#include "scenes/locations/place_builder.h"
#include "scenes/locations/road_builder.h"

namespace Scenes::Locations {

/// The drawing layers most places use, made once per place.
struct PlaceSurfaces {
  int groundShade = -1;  // soft darkening where things stand on the ground
  int kerb = -1;
  int barrier = -1;
  int props = -1;      // painted props, colour in the vertices
  int detail = -1;     // the props' small parts, drawn only close by, in small chunks
  int ribbed = -1;     // corrugated steel (containers, sheds)
  int glow = -1;       // lamps
  int foliage = -1;    // trees, drawn without a highlight
  int rock = -1;       // distant landforms, drawn far
  int lightPool = -1;  // the soft light lamps cast on the ground; -1 where the place's lamps cast none
  std::shared_ptr<engine::Texture> grain;  // the ground layers' grain (GroundTexture)
};

/// The place's sky, ambient light and fog, written into `rs`.
void ApplySkyAndFog(engine::RenderSettings& rs, const PlaceLook& look);
/// Sets the scene's sky, ambient light and fog and adds its sun.
void ApplyLook(engine::Scene& scene, const PlaceLook& look);
/// The common layers in `builder`, painted with the place's palette, its lamps lit as its light asks.
PlaceSurfaces MakeSurfaces(PlaceBuilder& builder, const PlaceLook& look);
/// A soft disc of lamplight lying on the ground at `ground`, of `radius` m; nothing where lamps cast none.
void LightPool(PlaceBuilder& builder, const PlaceSurfaces& surfaces, const engine::Vector3& ground, float radius);
/// The asphalt layer of one road (its markings depend on its width).
int MakeRoadSurface(PlaceBuilder& builder, const RoadDescription& road);
/// A "Terrain" material of the palette's four ground layers weighted by `splat` (over the mesh's uvs), the grain
/// tiling every `kGroundTextureLength` m; where the ground is steep the weights `steep` take over (all 0: never).
std::shared_ptr<engine::Material> GroundMaterial(const char* name, const PlacePalette& palette,
                                                 std::shared_ptr<engine::Texture> grain,
                                                 std::shared_ptr<engine::Texture> splat,
                                                 const engine::Color& steep = {0, 0, 0, 0});
/// The splat channel (0 rock, 1 grass, 2 gravel, 3 sand) that draws a ground material by its name.
int GroundLayerOf(const std::string& groundMaterial);
/// Every road of the description swept into the builder; returns their centre lines.
std::vector<engine::SplinePath> BuildRoads(PlaceBuilder& builder, const LocationDescription& place,
                                           const PlaceSurfaces& surfaces, const RoadFooting& footing = {});

/// A flat ground on y = 0 over the world square, in tiles that cull, solid and of the place's ground material, drawn
/// as the place's main ground layer with broad patches of two others. The drawn ground may begin at `from` (its
/// least x and z, m) to leave room for water.
void BuildFlatGround(PlaceBuilder& builder, const LocationDescription& place, const PlaceSurfaces& surfaces,
                     engine::Vector2 from = engine::Vector2{-1e9F});
/// Darkens the flat ground round the foot of something standing on it: `footprint` (m, x by z in its own axes,
/// turned by `yaw` degrees) at `centre` (on the ground), with soft edges reaching a little beyond it.
void ShadeGround(PlaceBuilder& builder, const PlaceSurfaces& surfaces, const engine::Vector3& centre,
                 engine::Vector2 footprint, float yaw);
/// Tall solid walls round the world square, so nothing leaves it.
void BuildWorldWalls(PlaceBuilder& builder, const LocationDescription& place);

/// A rectangular yard of concrete slabs with a barrier round its edge, open where a road's end meets it.
struct Yard {
  engine::Vector3 centre{0};  // m, its top
  engine::Vector2 size{100};  // m along x and z
};
void BuildYard(PlaceBuilder& builder, const LocationDescription& place, const PlaceSurfaces& surfaces,
               const Yard& yard);

/// The main camera, a chase camera on the player's car, and the car-physics hub of the scene.
void AddRideCamera(engine::Scene& scene, const LocationDescription& place, float farClip = 1500);

}  // namespace Scenes::Locations
