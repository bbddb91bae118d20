#pragma once
/// The textures places paint with, drawn in code: asphalt with its markings, striped kerbs, the ribs of steel
/// containers and a grey detail grain for ground layers.
#include <memory>

#include "engine/math/math.h"
#include "engine/render/texture.h"

namespace Scenes::Locations {

struct PlacePalette;

/// Metres of road one repeat of the road texture covers, along the road.
inline constexpr float kRoadTextureLength = 12;
/// Metres of kerb one repeat of the kerb texture covers (one stripe of each colour).
inline constexpr float kKerbTextureLength = 2;

/// Asphalt across the whole road width (u 0..1): solid edge lines, and a dashed centre line when asked.
std::shared_ptr<engine::Texture> RoadTexture(const PlacePalette& palette, float roadWidth, bool centreLine);
/// A plain asphalt grain for open yards and pads (no markings), repeating every `kRoadTextureLength` m both ways.
std::shared_ptr<engine::Texture> YardTexture(const PlacePalette& palette);
/// A skid pad's face: asphalt with painted rings, one texture across the whole disc.
std::shared_ptr<engine::Texture> SkidPadTexture(const PlacePalette& palette);
/// Alternating stripes of the palette's two kerb colours along v.
std::shared_ptr<engine::Texture> KerbTexture(const PlacePalette& palette);
/// Vertical ribs in shades of white, tinted by the vertex colour of whatever wears it.
std::shared_ptr<engine::Texture> RibTexture();
/// Grey grain around 0.5, for the terrain shader's detail.
std::shared_ptr<engine::Texture> DetailTexture();

/// Smooth value noise in 0..1 at a point on a plane, repeating every `period` cells when period > 0.
float ValueNoise(float x, float y, int period = 0);

}  // namespace Scenes::Locations
