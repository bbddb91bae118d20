/*
 * Turns a place's description into its sky, light, materials, ground, roads, yards, outer walls
 * and ride camera. MakeSurfaces comes before the geometry builders, since they draw with the
 * handles and the grain texture it returns, and the builder's palette has to be filled before that
 * because textures and colours are read from it. Drawn meshes and solid boxes are handed to the
 * PlaceBuilder, which holds them until it is finished, while the look and the camera go straight
 * into the scene.
 */
#include "scenes/locations/place_kit.h"

#include <cmath>

#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "engine/render/environment_map.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "scenes/locations/place_textures.h"
#include "scenes/locations/prop_shapes.h"
#include "vehicle_physics/companions/chase_camera.h"
#include "vehicle_physics/companions/vehicle_physics_scene_manager.h"

namespace Scenes::Locations {

using engine::Color;
using engine::Material;
using engine::Vector3;

namespace {

std::shared_ptr<Material> Standard(const char* name, float smoothness, float reflection, float metallic = 0) {
  auto m = std::make_shared<Material>("Standard");
  m->name = name;
  m->SetColor(Color{1, 1, 1, 1});
  m->SetFloat("_Smoothness", smoothness);
  m->SetFloat("_Metallic", metallic);
  m->SetFloat("_Power", 4);
  m->SetFloat("_Multiply", reflection);
  return m;
}

std::shared_ptr<Material> Matte(const char* name, const Color& color = {1, 1, 1, 1}) {
  auto m = std::make_shared<Material>("Terrain");
  m->name = name;
  m->SetColor(color);
  return m;
}

constexpr float kWallHeight = 12;    // m
constexpr float kWallThickness = 4;  // m
constexpr float kYardBarrierHeight = 1.1F;
constexpr float kYardBarrierThickness = 0.8F;
constexpr float kRoadEndTolerance = 1.5F;  // m: a road end this close to a yard's edge opens it
constexpr float kGroundShadeDarkness = 0.5F;
constexpr float kShadeLift = 0.025F;  // m the darkening floats above the ground it lies on

/// The place's sky as its shiny surfaces mirror it, drawn as the sky shader draws it: the gradient, the glow round
/// the sun (not its disc: a surface's own highlight stands for that), the cloud layer and the haze at the horizon.
/// The clouds' noise is the ground's, not the shader's: a mirror this small and blurred shows only where they lie.
std::shared_ptr<engine::EnvironmentMap> PlaceEnvironment(const engine::RenderSettings& rs, const Vector3& sunDir) {
  auto rgb = [](const Color& c) { return Vector3{c.r, c.g, c.b}; };
  const Vector3 top = rgb(rs.skyTop), horizon = rgb(rs.skyHorizon), ground = rgb(rs.skyGround);
  const Vector3 glow = rgb(rs.sunDiscColor), cloud = rgb(rs.cloudColor), fog = rgb(rs.fogColor);
  const float cover = rs.cloudCover, softness = rs.cloudSoftness, scale = rs.cloudScale;
  const bool fogOn = rs.fog;
  // The incoming direction is the way the light travels, so the sun lies the opposite way.
  const Vector3 toSun = -glm::normalize(sunDir);
  // Captures by value: the function works on copies of the colours and cloud settings, not on the
  // render settings themselves.
  return engine::EnvironmentMap::FromRadiance([=](const Vector3& d) {
    // The square root makes the colour change fastest near the horizon: d.y = 0.25 is already
    // halfway to the top colour. Below it the factor 3 reaches the full ground colour at d.y =
    // -1/3.
    const float t = std::sqrt(engine::Clamp01(d.y >= 0 ? d.y : -d.y * 3));
    Vector3 c = glm::mix(horizon, d.y >= 0 ? top : ground, t);
    const float sun = std::max(glm::dot(d, toSun), 0.0F);
    // Three powers of the same cosine make a tight core, a wider halo and a broad wash; directions
    // facing away from the sun were clamped to 0 and get none.
    const float t2 = sun * sun, t8 = std::pow(sun, 8.0F), t64 = std::pow(sun, 64.0F);
    c += glow * (t64 * 0.35F + t8 * 0.12F + t2 * 0.06F);
    const float up = std::max(d.y, 0.0F);
    // Projects the direction onto a flat cloud layer overhead. The added 0.08 keeps the division
    // finite at the horizon, where up is 0.
    const float u = d.x / (up + 0.08F) * scale, v = d.z / (up + 0.08F) * scale;
    const float n = ValueNoise(u, v) * 0.55F + ValueNoise(u * 2.03F + 17, v * 2.03F + 17) * 0.3F + 0.075F;
    // Cover sets the threshold: with cover 0.4 and softness 0.2, clouds begin at noise 0.6 and are
    // full at 0.8. The second factor fades them out from up = 0.2 down to the horizon, so none
    // appear below it. Softness must be above 0 to keep the two edges apart.
    const float amount = glm::smoothstep(1 - cover, 1 - cover + softness, n) * glm::smoothstep(0.0F, 0.2F, up);
    c = glm::mix(c, cloud * (1.1F - 0.3F * n) + glow * (t8 * 0.5F + t64 * 0.5F), amount);
    // With fog on, directions at or below d.y = -0.02 take the fog colour entirely, and those from
    // 0.12 upwards have no haze.
    const float haze = fogOn ? 1 - glm::smoothstep(-0.02F, 0.12F, d.y) : 0;
    c = glm::mix(c, fog, haze);
    return Color{c.x, c.y, c.z, 1};
  });
}

}  // namespace

void ApplySkyAndFog(engine::RenderSettings& rs, const PlaceLook& look) {
  rs.skyTop = look.skyTop;
  rs.skyHorizon = look.skyHorizon;
  rs.skyGround = look.skyGround;
  rs.sunDiscColor = look.sunDiscColor;
  rs.sunDiscSize = look.sunDiscSize;
  rs.cloudColor = look.cloudColor;
  rs.cloudCover = look.cloudCover;
  rs.cloudScale = look.cloudScale;
  rs.cloudSoftness = look.cloudSoftness;
  rs.cloudWind = look.cloudWind;
  rs.ambientSky = look.ambientSky;
  rs.ambientGround = look.ambientGround;
  rs.ambientIntensity = look.ambientIntensity;
  rs.fog = true;
  rs.fogColor = look.fogColor;
  rs.fogStartDistance = look.fogStartDistance;
  rs.fogEndDistance = look.fogEndDistance;
  rs.heatHaze = look.heatHaze;
  // Has to come last, because PlaceEnvironment reads the sky, cloud and fog values back from rs.
  // The rotation matches the one ApplyLook gives the sun, so that mirrored glow and direct light
  // agree; change both together.
  rs.environment = PlaceEnvironment(rs, engine::Euler(look.sunPitch, look.sunYaw, 0) * engine::Vector3{0, 0, 1});
}

void ApplyLook(engine::Scene& scene, const PlaceLook& look) {
  ApplySkyAndFog(engine::RenderSettings::Of(scene), look);
  engine::GameObject& sun = scene.CreateGameObject("Sun");
  sun.transform().SetRotation(engine::Euler(look.sunPitch, look.sunYaw, 0));
  auto& light = sun.AddComponent<engine::Light>();
  light.color = look.sunColor;
  light.intensity = look.sunIntensity;
  light.shadowStrength = look.shadowStrength;
}

// Registers the layers shared by the whole place. The braces follow SurfaceStyle's order:
// material, shadows, draw distance, far distance, chunk size. A far distance of 0 belongs to
// layers without far models, as CreateChunks reads it only for chunks that have one.
PlaceSurfaces MakeSurfaces(PlaceBuilder& builder, const PlaceLook& look) {
  const PlacePalette& palette = builder.palette;
  PlaceSurfaces s;
  s.grain = GroundTexture();
  auto shade = std::make_shared<Material>("ContactShadow");
  shade->name = "Ground shade";
  shade->SetColor(Color{0.02F, 0.02F, 0.03F, kGroundShadeDarkness});
  s.groundShade = builder.AddSurface({shade, false, 160, 0});
  auto kerb = Standard("Kerb", 0.5F, 0.22F);
  kerb->SetTexture("_MainTex", KerbTexture(palette));
  s.kerb = builder.AddSurface({kerb, false, 450, 0});
  s.barrier = builder.AddSurface({Standard("Barrier", 0.25F, 0.1F), false, 0, 90});
  auto props = Standard("Props", 0.35F, 0.2F);
  // Props and trees in smaller chunks than the ground, so that only those close by draw their near models.
  s.props = builder.AddSurface({props, true, 0, 90, 48});
  // Shares the props' material but stays a separate layer, so small things can stop being drawn at
  // 50 m and cast no shadow.
  s.detail = builder.AddSurface({props, false, 50, 0, 32});
  auto ribbed = Standard("Ribbed", 0.4F, 0.25F, 0.2F);
  ribbed->SetTexture("_MainTex", RibTexture());
  s.ribbed = builder.AddSurface({ribbed, true, 0, 90});
  auto glow = std::make_shared<Material>("Emissive");
  glow->name = "Lamps";
  glow->SetColor(Color::FromHex("#FFE2B0"));
  const float g = look.lampGlow;
  // Lamp glow scales all three channels alike, keeping the warm tint; at 0 the emission is black.
  glow->SetColor("_EmissionColor", Color{3.2F * g, 2.7F * g, 2.0F * g, 1});
  s.glow = builder.AddSurface({glow, false, 0, 90});
  // The layer is made only for a pool colour with some opacity; LightPool relies on a negative
  // handle to tell that it is absent.
  if (look.lampPoolColor.a > 0) {
    // A blended blob fading from its middle: light on the ground without a light in the shader.
    auto pool = std::make_shared<Material>("ContactShadow");
    pool->name = "Lamplight";
    pool->SetColor(look.lampPoolColor);
    s.lightPool = builder.AddSurface({pool, false, 0, 0});
  }
  s.foliage = builder.AddSurface({Matte("Foliage"), true, 0, 70, 48});
  s.rock = builder.AddSurface({Matte("Rock"), false, 4000, 400});
  return s;
}

void LightPool(PlaceBuilder& builder, const PlaceSurfaces& surfaces, const Vector3& ground, float radius) {
  // A negative handle must not reach the builder, which uses it as an index into its surfaces.
  if (surfaces.lightPool < 0) return;
  constexpr float kLift = 0.05F;  // m above the ground, clear of its faces
  engine::MeshData disc;
  for (const auto& [u, v] : {std::pair{0.0F, 0.0F}, {0.0F, 1.0F}, {1.0F, 1.0F}, {1.0F, 0.0F}}) {
    // Maps uv 0..1 to -radius..radius about the ground point, so the quad is 2 * radius wide and
    // the texture's middle falls on that point.
    disc.vertices.push_back(ground + Vector3{(u * 2 - 1) * radius, kLift, (v * 2 - 1) * radius});
    disc.normals.push_back(engine::kUp);
    disc.uv.emplace_back(u, v);
    disc.colors.push_back({1, 1, 1, 1});
  }
  disc.indices = {0, 1, 3, 3, 1, 2};
  builder.Add(surfaces.lightPool, disc);
}

// Each call registers a new layer, since the texture depends on the road's width and centre line;
// two roads therefore never share a chunk, even with equal settings.
int MakeRoadSurface(PlaceBuilder& builder, const RoadDescription& road) {
  auto asphalt = Standard("Road", 0.25F, 0.15F);
  asphalt->SetTexture("_MainTex", RoadTexture(builder.palette, road.width, road.centreLine));
  return builder.AddSurface({asphalt, false, 0, 0});
}

// The result picks both a colour from _Layer0 to _Layer3 and the matching splat channel. Names
// other than Grass and Sand, including an empty one, fall to layer 2, and layer 0 is never
// returned.
int GroundLayerOf(const std::string& groundMaterial) {
  if (groundMaterial == "Grass") return 1;
  if (groundMaterial == "Sand") return 3;
  return 2;
}

std::shared_ptr<Material> GroundMaterial(const char* name, const PlacePalette& palette,
                                         std::shared_ptr<engine::Texture> grain, std::shared_ptr<engine::Texture> splat,
                                         const Color& steep) {
  auto m = std::make_shared<Material>("Terrain");
  m->name = name;
  m->EnableKeyword("_SPLAT");
  m->SetColor(Color{1, 1, 1, 1});
  const char* layers[] = {"_Layer0", "_Layer1", "_Layer2", "_Layer3"};
  for (std::size_t i = 0; i < 4; ++i) {
    // A palette with fewer than four layers is filled up with its plain ground colour, so no layer
    // is left unset.
    m->SetColor(layers[i], i < palette.groundLayers.size() ? palette.groundLayers[i] : palette.ground);
  }
  m->SetColor("_Steep", steep);
  m->SetTexture("_MainTex", std::move(grain));
  m->SetTexture("_SplatTex", std::move(splat));
  m->SetFloat("_Tiling", 1.0F / kGroundTextureLength);
  return m;
}

namespace {

/// One texel of constant layer weights: all of `layer`.
std::shared_ptr<engine::Texture> SolidSplat(int layer) {
  std::vector<std::uint8_t> texel(4, 0);
  // The layer must be 0 to 3, as it indexes the four bytes directly: layer 2 gives 0, 0, 255, 0.
  texel[static_cast<std::size_t>(layer)] = 255;
  return std::make_shared<engine::Texture>(1, 1, std::move(texel), engine::TextureFilter::Point,
                                           engine::TextureWrap::Clamp);
}

/// The flat ground's layers over the world square: the place's main layer with broad patches of a second and
/// smaller, sharper ones of a third.
std::shared_ptr<engine::Texture> FlatSplat(const LocationDescription& place) {
  constexpr int kSize = 256;
  const int main = GroundLayerOf(place.groundSurface);
  // The three layers must differ, or one weight would overwrite another below. Main 1 goes with 3
  // and 2, main 3 with 2 and 0, and main 2 with 3 and 1.
  const int second = main == 1 ? 3 : (main == 3 ? 2 : 3);
  const int third = main == 1 ? 2 : (main == 3 ? 0 : 1);
  // Size of one texel on the ground: a half size of 512 m gives 4 m.
  const float metres = 2 * place.worldHalfSize / kSize;
  // Bare patches in a meadow stay faint; a desert's gravel flats and a quay's dirt show.
  const float secondWeight = main == 1 ? 0.6F : 0.85F;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kSize * kSize * 4), 0);
  for (int z = 0; z < kSize; ++z) {
    for (int x = 0; x < kSize; ++x) {
      const float wx = static_cast<float>(x) * metres, wz = static_cast<float>(z) * metres;
      const float broad = 0.65F * ValueNoise(wx / 110, wz / 110) + 0.35F * ValueNoise(wx / 37, wz / 37);
      const float small = 0.6F * ValueNoise(wx / 23 + 7, wz / 23) + 0.4F * ValueNoise(wx / 9, wz / 9 + 3);
      float w[4] = {0, 0, 0, 0};
      // A ramp from 0.52 to 0.68 gives patches soft edges: broad = 0.6 is halfway, so a weight of
      // 0.85 yields 0.425. The third layer's ramp below is narrower, which makes its patches
      // sharper.
      w[second] = secondWeight * engine::Clamp01((broad - 0.52F) / 0.16F);
      w[third] = 0.7F * engine::Clamp01((small - 0.64F) / 0.1F);
      // Set last, as it takes what the other two leave: 0.425 and 0.35 leave 0.225. Where both
      // patches are strong the difference is negative and is held at 0.
      w[main] = std::max(0.0F, 1 - w[second] - w[third]);
      for (int l = 0; l < 4; ++l) {
        // Rows run along z and columns along x, matching the uv that BuildFlatGround derives from
        // world position.
        pixels[(static_cast<std::size_t>(z) * kSize + x) * 4 + static_cast<std::size_t>(l)] =
            static_cast<std::uint8_t>(std::lround(engine::Clamp01(w[l]) * 255));
      }
    }
  }
  return std::make_shared<engine::Texture>(kSize, kSize, std::move(pixels), engine::TextureFilter::Bilinear,
                                           engine::TextureWrap::Clamp);
}

}  // namespace

// Builds the roads in the order of place.roads, and the returned paths keep that order, so an
// index fits both. Verge and asphalt are made anew for each road, while kerb and barrier layers
// are shared.
std::vector<engine::SplinePath> BuildRoads(PlaceBuilder& builder, const LocationDescription& place,
                                           const PlaceSurfaces& surfaces, const RoadFooting& footing) {
  std::vector<engine::SplinePath> paths;
  for (const RoadDescription& road : place.roads) {
    auto verge = GroundMaterial("Verge", builder.palette, surfaces.grain, SolidSplat(GroundLayerOf(road.vergeSurface)));
    RoadSurfaces rs{MakeRoadSurface(builder, road), surfaces.kerb, builder.AddSurface({verge, false, 0, 0}),
                    surfaces.barrier};
    paths.push_back(BuildRoad(builder, road, rs, footing));
  }
  return paths;
}

void BuildFlatGround(PlaceBuilder& builder, const LocationDescription& place, const PlaceSurfaces& surfaces,
                     engine::Vector2 from) {
  constexpr float kTile = 96;  // m, one chunk each
  const float h = place.worldHalfSize;
  // Rounding up keeps tiles at 96 m or less while they still fill the square exactly: a half size
  // of 500 m gives 11 tiles of about 90.9 m a side.
  const int n = std::max(1, static_cast<int>(std::ceil(2 * h / kTile)));
  const float step = 2 * h / static_cast<float>(n);
  const int surface =
      builder.AddSurface({GroundMaterial("Ground", builder.palette, surfaces.grain, FlatSplat(place)), false, 0, 0});
  const engine::Vector2 corner{place.centre.x - h, place.centre.z - h};
  for (int i = 0; i < n; ++i) {
    for (int k = 0; k < n; ++k) {
      engine::MeshData tile;
      const float x1 = corner.x + step * static_cast<float>(i + 1);
      const float z1 = corner.y + step * static_cast<float>(k + 1);
      // Cuts the drawn ground to x >= from.x and z >= from.y. A tile across the limit is narrowed,
      // and one wholly before it is skipped on the next line.
      const float x0 = std::max(x1 - step, from.x), z0 = std::max(z1 - step, from.y);
      if (x0 >= x1 || z0 >= z1) continue;
      for (const Vector3& p : {Vector3{x0, 0, z0}, Vector3{x0, 0, z1}, Vector3{x1, 0, z1}, Vector3{x1, 0, z0}}) {
        tile.vertices.push_back(p);
        tile.normals.push_back(engine::kUp);
        // Taken from the position in the whole square, not in the tile, so a narrowed tile still
        // shows the right part of the splat texture.
        tile.uv.emplace_back((p.x - corner.x) / (2 * h), (p.z - corner.y) / (2 * h));
        // A faint patchwork of light keeps a plain from reading as one flat colour.
        const float shade = 0.92F + 0.14F * ValueNoise(p.x / 150, p.z / 150);
        tile.colors.push_back({shade, shade, shade * 0.98F, 1});
      }
      tile.indices = {0, 1, 3, 3, 1, 2};
      builder.Add(surface, tile);
    }
  }
  // The solid ground is one thick block, its top on y = 0.
  builder.AddBox({place.centre.x, -2, place.centre.z}, {2 * h + 2 * kWallThickness, 4, 2 * h + 2 * kWallThickness}, 0,
                 place.groundSurface);
}

void ShadeGround(PlaceBuilder& builder, const PlaceSurfaces& surfaces, const Vector3& centre, engine::Vector2 footprint,
                 float yaw) {
  // Blobs as wide as the foot's short side, in a row along its long side; each reaches past the foot's edges.
  const bool alongZ = footprint.y >= footprint.x;
  // The lower limit keeps the division below from meeting a zero-width footprint.
  const float shortSide = std::max(std::min(footprint.x, footprint.y), 0.2F);
  const float longSide = std::max(footprint.x, footprint.y);
  // The 0.25 lets a nearly square foot, up to 1.25 times as long as wide, do with one blob. A foot
  // of 1.6 by 4 m gives ceil(2.25) = 3.
  const int count = std::max(1, static_cast<int>(std::ceil(longSide / shortSide - 0.25F)));
  // Puts the outer blobs half a short side in from the ends: for 1.6 by 4 m the three middles lie
  // at -1.2, 0 and 1.2. A single blob needs no spacing, and the check avoids dividing by 0.
  const float spacing = count > 1 ? (longSide - shortSide) / static_cast<float>(count - 1) : 0;
  // Full width of a blob, which exceeds the foot by a quarter of the short side plus 0.4 m on each
  // side. At 1.6 m the width is 3.2 m, or 0.8 m over.
  const float reach = shortSide * 1.5F + 0.8F;
  const engine::Quaternion turn = engine::Euler(0, yaw, 0);
  engine::MeshData blobs;
  for (int i = 0; i < count; ++i) {
    const float at = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * spacing;
    const Vector3 middle = centre + turn * (alongZ ? Vector3{0, 0, at} : Vector3{at, 0, 0});
    // Each blob adds four vertices, so its indices start from the count before them.
    const std::uint32_t base = blobs.vertexCount();
    const Vector3 u = turn * Vector3{reach / 2, 0, 0}, v = turn * Vector3{0, 0, reach / 2};
    const Vector3 lift{0, kShadeLift, 0};
    for (const auto& [corner, uv] :
         {std::pair{-u - v, engine::Vector2{0, 0}}, std::pair{-u + v, engine::Vector2{0, 1}},
          std::pair{u + v, engine::Vector2{1, 1}}, std::pair{u - v, engine::Vector2{1, 0}}}) {
      blobs.vertices.push_back(middle + corner + lift);
      blobs.normals.push_back(engine::kUp);
      blobs.uv.push_back(uv);
      blobs.colors.push_back({1, 1, 1, 1});
    }
    blobs.indices.insert(blobs.indices.end(), {base, base + 1, base + 3, base + 3, base + 1, base + 2});
  }
  builder.Add(surfaces.groundShade, blobs);
}

void BuildWorldWalls(PlaceBuilder& builder, const LocationDescription& place) {
  // Half the thickness outwards puts each wall's inner face exactly on the edge of the world.
  const float h = place.worldHalfSize + kWallThickness / 2;
  // Longer than the square with its walls, so neighbouring walls overlap at the corners and leave
  // no opening.
  const float length = 2 * h + 2 * kWallThickness;
  const Vector3 c = place.centre;
  // With the height below, each wall spans from 120 m under the centre's height to 12 m above it.
  const float y = c.y + kWallHeight / 2 - 60;  // reaching well below the lowest ground
  const float tall = kWallHeight + 120;
  builder.AddBox({c.x - h, y, c.z}, {kWallThickness, tall, length}, 0, kBarrierSurface);
  builder.AddBox({c.x + h, y, c.z}, {kWallThickness, tall, length}, 0, kBarrierSurface);
  builder.AddBox({c.x, y, c.z - h}, {length, tall, kWallThickness}, 0, kBarrierSurface);
  builder.AddBox({c.x, y, c.z + h}, {length, tall, kWallThickness}, 0, kBarrierSurface);
}

void BuildYard(PlaceBuilder& builder, const LocationDescription& place, const PlaceSurfaces& surfaces,
               const Yard& yard) {
  auto concrete = Standard("Yard", 0.2F, 0.1F);
  concrete->SetTexture("_MainTex", YardTexture(builder.palette));
  BuildSlab(builder, builder.AddSurface({concrete, false, 0, 0}), yard.centre, yard.size, 0, 0.4F, kYardTextureLength);
  // The openings: where a road's first or last point lies on an edge, as wide as the road between its barriers.
  struct Gap {
    int edge;        // 0 -x, 1 +x, 2 -z, 3 +z
    float at, half;  // m along the edge's axis
  };
  std::vector<Gap> gaps;
  const float hx = yard.size.x / 2, hz = yard.size.y / 2;
  for (const RoadDescription& road : place.roads) {
    // A closed road has no ends to open a barrier for, and with fewer than two points there is no
    // pair of ends.
    if (road.closed || road.points.size() < 2) continue;
    for (const Vector3& end : {road.points.front(), road.points.back()}) {
      const Vector3 d = end - yard.centre;
      const float half = InnerHalfWidth(road);
      // Only the distance across the edge is tested here. An end in line with the edge but far
      // beyond the yard also records a gap, which then misses every run and cuts nothing. An end
      // at a corner can open two edges.
      if (std::abs(d.x + hx) < kRoadEndTolerance) gaps.push_back({0, d.z, half});
      if (std::abs(d.x - hx) < kRoadEndTolerance) gaps.push_back({1, d.z, half});
      if (std::abs(d.z + hz) < kRoadEndTolerance) gaps.push_back({2, d.x, half});
      if (std::abs(d.z - hz) < kRoadEndTolerance) gaps.push_back({3, d.x, half});
    }
  }
  const PlacePalette& palette = builder.palette;
  const float t = kYardBarrierThickness, top = kYardBarrierHeight;
  for (int edge = 0; edge < 4; ++edge) {
    const bool alongZ = edge < 2;
    const float extent = alongZ ? hz : hx;
    // Moves the barrier outwards by half its thickness, so its inner face stands on the yard's
    // edge and takes no room from the yard.
    const float offset = (edge % 2 == 0 ? -1.0F : 1.0F) * ((alongZ ? hx : hz) + t / 2);
    // Solid runs between the gaps on this edge, each from `from` to `to` along the edge.
    std::vector<std::pair<float, float>> runs{{-extent - t, extent + t}};
    for (const Gap& g : gaps) {
      if (g.edge != edge) continue;
      std::vector<std::pair<float, float>> next;
      for (auto [a, b] : runs) {
        // Keeps what lies before and after the gap. With a run of -20.8 to 20.8 and a gap at 5
        // with half width 4, the parts are -20.8 to 1 and 9 to 20.8. A run wholly inside a gap
        // disappears, and one that a gap misses is kept whole, so overlapping or repeated gaps do
        // no harm.
        if (g.at - g.half > a) next.emplace_back(a, std::min(b, g.at - g.half));
        if (g.at + g.half < b) next.emplace_back(std::max(a, g.at + g.half), b);
      }
      runs = next;
    }
    for (auto [a, b] : runs) {
      const float length = b - a, mid = (a + b) / 2;
      const Vector3 centre = yard.centre + (alongZ ? Vector3{offset, 0, mid} : Vector3{mid, 0, offset});
      const Vector3 lower = alongZ ? Vector3{t, top + 0.1F, length} : Vector3{length, top + 0.1F, t};
      const Vector3 band = alongZ ? Vector3{t, 0.3F, length} : Vector3{length, 0.3F, t};
      engine::MeshData block;
      // The body from below the yard's top to the band, and the coloured band along the top.
      Shapes::Box(block, centre + Vector3{0, (top - 0.3F - 0.4F) / 2, 0}, lower, palette.barrier);
      Shapes::Box(block, centre + Vector3{0, top - 0.15F, 0}, band, palette.barrierStripe);
      builder.Add(surfaces.barrier, block);
      ShadeGround(builder, surfaces, centre, alongZ ? engine::Vector2{1.6F, length} : engine::Vector2{length, 1.6F}, 0);
      // The solid part reaches from 2.4 m below the yard to the barrier's top, and is at least 1 m
      // thick, more than the drawn 0.8 m.
      builder.AddBox(centre + Vector3{0, (top - 2.4F) / 2, 0},
                     {alongZ ? std::max(t, 1.0F) : length, top + 2.4F, alongZ ? length : std::max(t, 1.0F)}, 0,
                     kBarrierSurface);
    }
  }
}

void AddRideCamera(engine::Scene& scene, const LocationDescription& place, float farClip) {
  scene.CreateGameObject("VehiclePhysicsSceneManager").AddComponent<VehiclePhysicsSceneManager>();
  engine::GameObject& go = scene.CreateGameObject("Main Camera");
  go.SetTag("MainCamera");
  auto& camera = go.AddComponent<engine::Camera>();
  camera.fieldOfView = 58;
  camera.nearClipPlane = 0.3F;
  camera.farClipPlane = farClip;
  const SpawnPose spawn = place.Spawn("DriftRideMode");
  // The offset is turned with the spawn pose, so the camera starts 6 m behind and 2.2 m above it
  // whichever way it faces.
  go.transform().SetPosition(spawn.position + spawn.rotation() * Vector3{0, 2.2F, -6});
  // Must follow SetPosition, since the direction to the target depends on where the camera stands.
  go.transform().LookAt(spawn.position + Vector3{0, 0.8F, 0});
  go.AddComponent<ChaseCamera>();
  // The player hears the ride from where they see it.
  go.AddComponent<engine::AudioListener>();
}

}  // namespace Scenes::Locations
