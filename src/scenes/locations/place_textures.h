#pragma once
/// The textures places paint with, drawn in code when a place is made: asphalt with its patches, cracks and worn
/// markings, concrete slabs, striped kerbs, the ribs of steel containers and the grey grain of the ground's layers.
/// Each repeats seamlessly; the place's palette gives the colours.
#include <memory>

#include "engine/math/math.h"
#include "engine/render/texture.h"

namespace Scenes::Locations {

struct PlacePalette;

/// Metres of road one repeat of the road texture covers, along the road.
inline constexpr float kRoadTextureLength = 48;
/// Metres of kerb one repeat of the kerb texture covers (one stripe of each colour).
inline constexpr float kKerbTextureLength = 2;
/// Metres of yard one repeat of the concrete texture covers, both ways.
inline constexpr float kYardTextureLength = 24;
/// Metres of ground one repeat of the ground grain covers, both ways.
inline constexpr float kGroundTextureLength = 5;

/// Asphalt across the whole road width (u 0..1): grain, patches and cracks, tyre-polished lanes, worn edge lines,
/// and a dashed centre line when asked.
std::shared_ptr<engine::Texture> RoadTexture(const PlacePalette& palette, float roadWidth, bool centreLine);
/// Concrete slabs for open yards and aprons: joints, a tone of their own per slab, stains, and a painted bay line.
std::shared_ptr<engine::Texture> YardTexture(const PlacePalette& palette);
/// A skid pad's face: asphalt with painted rings, one texture across the whole disc.
std::shared_ptr<engine::Texture> SkidPadTexture(const PlacePalette& palette);
/// Alternating stripes of the palette's two kerb colours along v, the paint worn and grimy at the edges (u).
std::shared_ptr<engine::Texture> KerbTexture(const PlacePalette& palette);
/// Vertical ribs in shades of white, tinted by the vertex colour of whatever wears it.
std::shared_ptr<engine::Texture> RibTexture();
/// The grain of the four ground layers, grey around 0.5, one a channel: rock (r), grass (g), gravel (b) and sand or
/// dirt (a). The "Terrain" shader multiplies each layer's colour by its own channel.
std::shared_ptr<engine::Texture> GroundTexture();

/// Smooth value noise in 0..1 at a point on a plane, repeating every `period` cells when period > 0.
float ValueNoise(float x, float y, int period = 0);

}  // namespace Scenes::Locations
