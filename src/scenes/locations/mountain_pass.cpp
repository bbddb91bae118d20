// The mountain pass: a loop of linked bends and three hairpins climbing a wooded mountain, the ground carved to
// carry the road on its shelf, grass with patches of bare dirt below the rock, gravel beside the road, and pines
// wherever the slope lets them stand.
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/physics/collider.h"
#include "engine/physics/physic_material.h"
#include "engine/physics/terrain.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/terrain_look.h"
#include "scenes/locations/place_textures.h"
#include "scenes/locations/places.h"
#include "scenes/locations/props.h"

namespace Scenes::Locations {

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr int kResolution = 257;     // height samples a side
constexpr float kHeightRange = 260;  // m of height a sample of 1 stands for
constexpr float kShelf = 15;         // m from the road's centre kept at the road's level
constexpr float kBlend = 38;         // m over which the shelf meets the mountain
constexpr float kShelfDepth = 0.6F;  // m the ground lies below the asphalt on the shelf
constexpr float kGravelBand = 9;     // m of gravel beyond the shelf
constexpr int kChunkCells = 32;      // samples per drawn chunk's side
constexpr int kNearStep = 2, kFarStep = 8;
constexpr int kPines = 1400;

enum Layer { kRock = 0, kGrass = 1, kGravel = 2, kDirt = 3, kLayers = 4 };

float Smooth(float t) {
  t = engine::Clamp01(t);
  return t * t * (3 - 2 * t);
}

/// The mountain as it would be without the road: a massif round the middle, rougher ridges toward the edge.
float NaturalHeight(float x, float z) {
  const float dx = x - 760, dz = z - 700;
  const float massif = 85 * std::exp(-(dx * dx + dz * dz) / (2 * 420.0F * 420.0F));
  const float rim = 70 * Smooth((std::hypot(x - 740, z - 740) - 480) / 260);
  float ridges = 0, amplitude = 26, scale = 1.0F / 240;
  for (int octave = 0; octave < 4; ++octave) {
    ridges += amplitude * (ValueNoise(x * scale, z * scale) - 0.5F);
    amplitude *= 0.5F;
    scale *= 2.1F;
  }
  return 8 + massif + rim + ridges;
}

/// The road's samples bucketed on a coarse grid, for the nearest-road questions of the terrain.
class RoadIndex {
 public:
  explicit RoadIndex(const std::vector<engine::SplinePath>& roads) {
    for (const auto& road : roads) {
      for (const engine::PathFrame& f : road.frames()) _cells[Key(f.position.x, f.position.z)].push_back(f.position);
    }
  }
  /// The level distance to the nearest road sample within `reach` m, and that sample's height.
  bool Nearest(float x, float z, float reach, float& distance, float& height) const {
    const int r = static_cast<int>(std::ceil(reach / kCell));
    const int cx = static_cast<int>(std::floor(x / kCell)), cz = static_cast<int>(std::floor(z / kCell));
    float best = reach * reach;
    bool found = false;
    for (int i = cx - r; i <= cx + r; ++i) {
      for (int k = cz - r; k <= cz + r; ++k) {
        auto it = _cells.find(Pack(i, k));
        if (it == _cells.end()) continue;
        for (const Vector3& p : it->second) {
          const float d2 = (p.x - x) * (p.x - x) + (p.z - z) * (p.z - z);
          if (d2 < best) {
            best = d2;
            height = p.y;
            found = true;
          }
        }
      }
    }
    distance = std::sqrt(best);
    return found;
  }

 private:
  static constexpr float kCell = 24;
  static long long Pack(int i, int k) { return (static_cast<long long>(i) << 32) ^ static_cast<unsigned>(k); }
  static long long Key(float x, float z) {
    return Pack(static_cast<int>(std::floor(x / kCell)), static_cast<int>(std::floor(z / kCell)));
  }
  std::unordered_map<long long, std::vector<Vector3>> _cells;
};

Vector3 Corner(const LocationDescription& place) {
  return {place.centre.x - place.worldHalfSize, 0, place.centre.z - place.worldHalfSize};
}

void Roads(PlaceBuild& p) {
  RoadFooting footing;
  footing.vergeDrop = -0.45F;
  footing.skirt = 1.6F;
  footing.barrierBase = -1.3F;
  p.roads = BuildRoads(p.builder, p.place, p.surfaces, footing);
}

/// Heights and layers: the mountain, carved to a shelf under the road and blended back to the wild beyond it.
void Shape(PlaceBuild& p) {
  const LocationDescription& place = p.place;
  const Vector3 corner = Corner(place);
  const float size = 2 * place.worldHalfSize;
  const float cell = size / (kResolution - 1);
  const RoadIndex index(p.roads);
  std::vector<float> heights(static_cast<std::size_t>(kResolution * kResolution));
  std::vector<float> roadDistance(heights.size(), 1e9F);
  for (int k = 0; k < kResolution; ++k) {
    for (int i = 0; i < kResolution; ++i) {
      const float x = corner.x + cell * static_cast<float>(i), z = corner.z + cell * static_cast<float>(k);
      float h = NaturalHeight(x, z);
      float d = 0, roadY = 0;
      const auto at = static_cast<std::size_t>(k) * kResolution + i;
      if (index.Nearest(x, z, kShelf + kBlend, d, roadY)) {
        const float shelf = roadY - kShelfDepth;
        h = shelf + (h - shelf) * Smooth((d - kShelf) / kBlend);
        roadDistance[at] = d;
      }
      heights[at] = engine::Clamp(h, 0.0F, kHeightRange) / kHeightRange;
    }
  }
  auto data = std::make_shared<engine::TerrainData>();
  data->size = {size, kHeightRange, size};
  data->SetHeights(kResolution, heights);
  // One splat cell per height sample (the last row and column left out).
  const int splat = kResolution - 1;
  std::vector<float> weights(static_cast<std::size_t>(splat * splat * kLayers), 0);
  for (int k = 0; k < splat; ++k) {
    for (int i = 0; i < splat; ++i) {
      const auto at = static_cast<std::size_t>(k) * kResolution + i;
      const float h00 = heights[at] * kHeightRange, h10 = heights[at + 1] * kHeightRange;
      const float h01 = heights[at + kResolution] * kHeightRange;
      const float slope = std::hypot(h10 - h00, h01 - h00) / cell;
      const float d = roadDistance[at];
      const float gravel = 1 - Smooth((d - kShelf - kGravelBand) / 6);
      // Rock on the steep and high up; bare dirt where the grass wears thin: just off the gravel and in patches.
      const float rock = Smooth((slope - 0.55F) / 0.35F) * (1 - gravel) + Smooth((h00 - 150) / 40) * 0.6F;
      const float x = corner.x + cell * static_cast<float>(i), z = corner.z + cell * static_cast<float>(k);
      const float patches = Smooth((ValueNoise(x / 55 + 3, z / 55) - 0.62F) / 0.12F) * 0.8F;
      const float worn = Smooth(1 - std::abs(d - kShelf - kGravelBand - 8) / 8) * 0.6F;
      float w[kLayers];
      w[kGravel] = gravel;
      w[kRock] = std::min(1.0F - gravel, rock);
      w[kDirt] = std::min(1.0F - w[kGravel] - w[kRock], std::max(patches, worn));
      w[kGrass] = std::max(0.0F, 1 - w[kGravel] - w[kRock] - w[kDirt]);
      for (int l = 0; l < kLayers; ++l) {
        weights[(static_cast<std::size_t>(k) * splat + i) * kLayers + l] = w[l];
      }
    }
  }
  data->SetAlphamaps(splat, kLayers, std::move(weights));
  p.terrain = data;
}

float SampleHeight(const engine::TerrainData& data, int i, int k) {
  const int res = data.heightmapResolution;
  i = std::clamp(i, 0, res - 1);
  k = std::clamp(k, 0, res - 1);
  return data.heights[static_cast<std::size_t>(k) * res + i] * data.size.y;
}

/// One square of the ground drawn every `step` samples, in world axes, uvs over the whole terrain for its splat map.
engine::MeshData GroundChunk(const engine::TerrainData& data, const Vector3& corner, int i0, int k0, int step) {
  const int res = data.heightmapResolution;
  const float cell = data.size.x / static_cast<float>(res - 1);
  const int n = kChunkCells / step;
  engine::MeshData m;
  for (int k = 0; k <= n; ++k) {
    for (int i = 0; i <= n; ++i) {
      const int si = std::min(i0 + i * step, res - 1), sk = std::min(k0 + k * step, res - 1);
      const float h = SampleHeight(data, si, sk);
      const float dx = SampleHeight(data, si + step, sk) - SampleHeight(data, si - step, sk);
      const float dz = SampleHeight(data, si, sk + step) - SampleHeight(data, si, sk - step);
      m.vertices.push_back(corner + Vector3{cell * static_cast<float>(si), h, cell * static_cast<float>(sk)});
      m.normals.push_back(glm::normalize(Vector3{-dx, 2 * cell * static_cast<float>(step), -dz}));
      m.uv.emplace_back(static_cast<float>(si) / static_cast<float>(res - 1),
                        static_cast<float>(sk) / static_cast<float>(res - 1));
      // Broad swells of light and shade, so no two hillsides are the same green.
      const Vector3& v = m.vertices.back();
      const float shade = 0.86F + 0.24F * ValueNoise(v.x / 70, v.z / 70);
      m.colors.push_back({shade, shade * (0.97F + 0.06F * ValueNoise(v.x / 130 + 9, v.z / 130)), shade, 1});
    }
  }
  const auto at = [n](int i, int k) { return static_cast<std::uint32_t>(k * (n + 1) + i); };
  for (int k = 0; k < n; ++k) {
    for (int i = 0; i < n; ++i) {
      // Split from (i, k) to (i + 1, k + 1), as the solid ground is.
      m.indices.insert(m.indices.end(),
                       {at(i, k), at(i, k + 1), at(i + 1, k + 1), at(i, k), at(i + 1, k + 1), at(i + 1, k)});
    }
  }
  return m;
}

void Ground(PlaceBuild& p) {
  const engine::TerrainData& data = *p.terrain;
  auto ground = GroundMaterial("Mountain", p.place.palette, p.surfaces.grain,
                               engine::TerrainLook::BuildSplatTexture(data), engine::Color{1, 0, 0, 0});
  const int surface = p.builder.AddSurface({ground, false, 0, 170});
  const Vector3 corner = Corner(p.place);
  for (int k = 0; k + 1 < data.heightmapResolution; k += kChunkCells) {
    for (int i = 0; i + 1 < data.heightmapResolution; i += kChunkCells) {
      const engine::MeshData near = GroundChunk(data, corner, i, k, kNearStep);
      const engine::MeshData far = GroundChunk(data, corner, i, k, kFarStep);
      p.builder.Add(surface, near, &far);
    }
  }
  BuildWorldWalls(p.builder, p.place);
  // The solid ground: a terrain of the same data, of the ground material that reads its layers.
  std::shared_ptr<engine::TerrainData> shared = p.terrain;
  p.finishers.push_back([shared, corner](engine::Scene& scene) {
    engine::GameObject& go = scene.CreateGameObject("Terrain");
    go.transform().SetPosition(corner);
    auto& terrain = go.AddComponent<engine::Terrain>(*shared);
    go.AddComponent<engine::TerrainCollider>(&terrain).material = engine::MakePhysicMaterial("Terrain");
  });
}

void Forest(PlaceBuild& p) {
  const engine::TerrainData& data = *p.terrain;
  const Vector3 corner = Corner(p.place);
  const RoadIndex index(p.roads);
  int placed = 0;
  for (int n = 0; placed < kPines && n < kPines * 4; ++n) {
    const float x = corner.x + 8 + Props::Hash01(n, 1, 51) * (data.size.x - 16);
    const float z = corner.z + 8 + Props::Hash01(n, 2, 51) * (data.size.z - 16);
    float d = 0, roadY = 0;
    if (index.Nearest(x, z, kShelf + kGravelBand + 8, d, roadY)) continue;
    int cx = 0, cz = 0;
    const int splat = data.alphamapWidth;
    cx = std::clamp(static_cast<int>((x - corner.x) / data.size.x * static_cast<float>(splat)), 0, splat - 1);
    cz = std::clamp(static_cast<int>((z - corner.z) / data.size.z * static_cast<float>(splat)), 0, splat - 1);
    if (data.GetAlphamap(cx, cz, kGrass) < 0.6F) continue;
    // Groves: thick where a slow noise is high, none where it is low.
    if (ValueNoise(x / 90, z / 90) < 0.38F) continue;
    const float y = data.GetInterpolatedHeight(x - corner.x, z - corner.z);
    Props::Pine(p, {x, y - 0.3F, z}, 10 + 9 * Props::Hash01(n, 3, 51), Props::Hash(n, 4));
    ++placed;
  }
}

/// What streams past beside the road: pines and boulders on the shelf beyond the barriers, rock faces on the uphill
/// side of the bends, marks on the barriers, and far ranges on the horizon.
void Roadside(PlaceBuild& p) {
  const engine::TerrainData& data = *p.terrain;
  const Vector3 corner = Corner(p.place);
  const RoadDescription& road = p.place.roads.front();
  const engine::SplinePath& path = p.roads.front();
  const float outer = InnerHalfWidth(road) + road.barrierThickness;
  const auto ground = [&](const Vector3& at) {
    return Vector3{at.x, data.GetInterpolatedHeight(at.x - corner.x, at.z - corner.z), at.z};
  };
  const auto clear = [&](const Vector3& at, float reach) {
    for (const auto& other : p.roads) {
      if (other.LateralDistance(at) < reach) return false;
    }
    return true;
  };
  int i = 0;
  for (float d = 0; d < path.length(); d += 9, ++i) {
    const engine::PathFrame f = path.FrameAt(d + 5 * Props::Hash01(i, 1, 81));
    const float side = Props::Hash01(i, 2, 81) < 0.5F ? -1.0F : 1.0F;
    const float out = outer + 2.5F + 9 * Props::Hash01(i, 3, 81);
    const Vector3 at = ground(f.At(side * out, 0));
    if (!clear(at, outer + 2)) continue;
    if (Props::Hash01(i, 4, 81) < 0.25F) {
      Props::Boulder(p, at, 1.5F + 3 * Props::Hash01(i, 5, 81), Props::Hash(i, 6));
    } else {
      Props::Pine(p, at - Vector3{0, 0.3F, 0}, 8 + 10 * Props::Hash01(i, 7, 81), Props::Hash(i, 8, 81));
    }
  }
  // A rock face wherever the mountain stands well above the road just beyond the shelf.
  for (float d = 20; d < path.length(); d += 64) {
    const engine::PathFrame f = path.FrameAt(d);
    for (float side : {-1.0F, 1.0F}) {
      const Vector3 at = ground(f.At(side * (kShelf + 12), 0));
      if (at.y - f.position.y < 6 || !clear(at, kShelf + 4)) continue;
      const Vector3 foot = ground(f.At(side * (kShelf + 4), 0));
      // The face runs 20 m each way along the road: both its ends must stand clear of every road too.
      if (!clear(foot + f.forward * 20.0F, outer + 4) || !clear(foot - f.forward * 20.0F, outer + 4)) continue;
      // Its face (-z) looks back at the road.
      const Vector3 in = -f.right * side;
      Props::Place(p, "rock-face", {foot.x, foot.y - 1.5F, foot.z},
                   {std::atan2(-in.x, -in.z) * engine::kRad2Deg,
                    Vector3{0.8F + 0.4F * Props::Hash01(static_cast<int>(d), 1, 83)}});
      break;
    }
  }
  Props::MarkRoad(p, 0);
  const LocationDescription& place = p.place;
  for (int k = 0; k < 7; ++k) {
    const float a = (static_cast<float>(k) + 0.3F * Props::Hash01(k, 1, 91)) / 7 * 2 * engine::kPi;
    const float scale = 0.8F + 0.5F * Props::Hash01(k, 2, 91);
    Props::Place(p, "ridge-alpine", place.centre + Vector3{std::sin(a), 0, std::cos(a)} * (place.worldHalfSize + 500),
                 {a * engine::kRad2Deg, Vector3{scale, scale, 1}});
  }
}

}  // namespace

std::vector<PlaceStep> MountainPassSteps() { return {Roads, Shape, Ground, Forest, Roadside}; }

}  // namespace Scenes::Locations
