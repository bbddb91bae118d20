#pragma once
/// What a terrain looks like: a mesh of its height field and a texture of its splat weights, for a MeshRenderer
/// with a "Terrain" material (keyword _SPLAT, _SplatTex).
#include <memory>

#include "engine/physics/terrain.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine::TerrainLook {

/// The height field as triangles in the terrain's own axes (its corner at the origin), one quad every `step` samples,
/// with uvs over 0..1 for the splat texture and smooth normals.
std::shared_ptr<Mesh> BuildMesh(const TerrainData& data, int step = 1);
/// The first four layers' weights as RGBA, one texel per splat cell, rows along z.
std::shared_ptr<Texture> BuildSplatTexture(const TerrainData& data);

}  // namespace engine::TerrainLook
