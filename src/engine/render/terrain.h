#pragma once
/// Drawing a terrain: its look is a MeshRenderer with a "Terrain" material made from the terrain's own data (the
/// component and its data live with the physics, which makes the same ground solid).
#include <memory>

#include "engine/physics/terrain.h"

namespace engine {

class Mesh;
class Texture;

/// A mesh of the height field with uvs over 0..1 (for the splat texture), `step` samples per quad.
std::shared_ptr<Mesh> BuildTerrainMesh(const TerrainData& data, int step = 1);
/// The first four layers' weights as an RGBA texture, for the "Terrain" shader's _SplatTex.
std::shared_ptr<Texture> BuildSplatTexture(const TerrainData& data);

}  // namespace engine
