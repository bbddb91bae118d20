// The harbour at sunset: a wide yard on the quay for drifting, and a loop that leaves it among the container stacks
// and comes back, under the cranes and the lamps.
#include <cmath>

#include "scenes/locations/place_textures.h"
#include "scenes/locations/places.h"
#include "scenes/locations/prop_shapes.h"
#include "scenes/locations/props.h"

namespace Scenes::Locations {

namespace {

using engine::Vector2;
using engine::Vector3;

const Yard kYard{{300, kRoadLift, 250}, {220, 120}};
constexpr float kQuayEdge = 170;       // m: the water begins south of this z
constexpr float kWaterLevel = -1.4F;   // m
constexpr float kStackClearance = 19;  // m from a road's centre line to the middle of a stack
constexpr float kYardClearance = 12;   // m kept free round the yard

bool NearYard(const Vector3& p, float margin) {
  return std::abs(p.x - kYard.centre.x) < kYard.size.x / 2 + margin &&
         std::abs(p.z - kYard.centre.z) < kYard.size.y / 2 + margin;
}

bool NearRoad(const PlaceBuild& p, const Vector3& at, float clearance) {
  for (const auto& road : p.roads) {
    if (road.LateralDistance(at) < clearance) return true;
  }
  return false;
}

void Ground(PlaceBuild& p) {
  const LocationDescription& place = p.place;
  BuildFlatGround(p.builder, place, p.surfaces, {place.centre.x - place.worldHalfSize, kQuayEdge});
  BuildWorldWalls(p.builder, place);
  // The quay's face, and the water out to the horizon.
  engine::MeshData quay;
  Shapes::Box(quay, {place.centre.x, -1.2F, kQuayEdge - 0.6F}, {2 * place.worldHalfSize, 2.4F, 1.2F},
              engine::Color::FromHex("#6E6862"));
  p.builder.Add(p.surfaces.props, quay);
  auto water = std::make_shared<engine::Material>("Standard");
  water->name = "Water";
  water->SetColor(engine::Color::FromHex("#1E3550"));
  water->SetFloat("_Smoothness", 0.92F);
  water->SetFloat("_Power", 3);
  water->SetFloat("_Multiply", 1.1F);
  const int surface = p.builder.AddSurface({water, false, 3000, 0});
  constexpr float kTile = 400;
  for (float x = place.centre.x - 1600; x < place.centre.x + 1600; x += kTile) {
    for (float z = kQuayEdge - 1.2F - 1600; z < kQuayEdge - 1.3F; z += kTile) {
      const float z1 = std::min(z + kTile, kQuayEdge - 1.2F);
      engine::MeshData tile;
      for (const Vector3& v : {Vector3{x, kWaterLevel, z}, Vector3{x, kWaterLevel, z1},
                               Vector3{x + kTile, kWaterLevel, z1}, Vector3{x + kTile, kWaterLevel, z}}) {
        tile.vertices.push_back(v);
        tile.normals.push_back(engine::kUp);
        tile.uv.emplace_back(0, 0);
        tile.colors.push_back({1, 1, 1, 1});
      }
      tile.indices = {0, 1, 3, 3, 1, 2};
      p.builder.Add(surface, tile);
    }
  }
}

void YardAndRoads(PlaceBuild& p) {
  BuildYard(p.builder, p.place, p.surfaces, kYard);
  p.roads = BuildRoads(p.builder, p.place, p.surfaces);
}

/// Blocks of stacks on a grid over the quay, leaving the yard, the roads and the water clear.
void Containers(PlaceBuild& p) {
  const LocationDescription& place = p.place;
  const float lo = place.centre.x - place.worldHalfSize + 12, hi = place.centre.x + place.worldHalfSize - 12;
  const float zlo = kQuayEdge + 24, zhi = 565;              // the sheds stand beyond
  constexpr float kPitch = Props::kContainerWidth + 0.35F;  // m between neighbouring rows
  constexpr int kRowsPerBlock = 5;
  constexpr float kAisle = 9;  // m between blocks
  int block = 0;
  for (float x = lo; x < hi; x += Props::kLongContainer + kAisle, ++block) {
    int row = 0;
    for (float z = zlo; z < zhi; z += kPitch, ++row) {
      if (row % (kRowsPerBlock + 2) >= kRowsPerBlock) continue;  // an aisle between blocks
      const Vector3 at{x, 0, z};
      if (NearYard(at, kYardClearance) || NearRoad(p, at, kStackClearance)) continue;
      const float gap = Props::Hash01(block, row, 3);
      if (gap < 0.12F) continue;  // a missing stack here and there
      const int levels = 1 + static_cast<int>(Props::Hash(block, row, 5) % 4);
      const float length = Props::Hash01(block, row, 9) < 0.2F ? Props::kShortContainer : Props::kLongContainer;
      // Only the stacks along a road show their ribs and doors to anyone.
      Props::ContainerStack(p, at, 90, levels, length, Props::Hash(block, row),
                            NearRoad(p, at, kStackClearance + 8) || NearYard(at, kYardClearance + 8));
    }
  }
  // A few stacks inside the yard's corners to drift round.
  for (const Vector2& c : {Vector2{205, 200}, Vector2{395, 300}}) {
    for (int i = 0; i < 2; ++i) {
      Props::ContainerStack(p, {c.x, kRoadLift, c.y + static_cast<float>(i) * (Props::kContainerWidth + 0.3F)}, 90,
                            2 - i, Props::kLongContainer, Props::Hash(static_cast<int>(c.x), i, 11));
    }
  }
}

void QuaysideAndLamps(PlaceBuild& p) {
  const engine::Color reds[] = {engine::Color::FromHex("#C8372D"), engine::Color::FromHex("#E0A526"),
                                engine::Color::FromHex("#C8372D")};
  int i = 0;
  for (float x : {150.0F, 245.0F, 355.0F, 470.0F}) {
    Props::QuayCrane(p, {x, 0, kQuayEdge + 8}, 180, reds[i++ % 3]);
  }
  // Sheds along the north edge of the quay.
  for (float x = 70; x < 600; x += 95) {
    const Vector3 at{x, 0, 590};
    if (NearRoad(p, at, 40)) continue;
    Props::Building(p, "warehouse", at, 0);
  }
  // Lamps round the yard, outside its barrier, their arms over it.
  const float hx = kYard.size.x / 2 + 2.2F, hz = kYard.size.y / 2 + 2.2F;
  for (float x = -hx + 20; x <= hx - 20; x += 40) {
    Props::LampPost(p, kYard.centre + Vector3{x, -kRoadLift, -hz}, 0, 11);
    const Vector3 north = kYard.centre + Vector3{x, -kRoadLift, hz};
    if (!NearRoad(p, north, 11)) Props::LampPost(p, north, 180, 11);
  }
  for (float z = -hz + 20; z <= hz - 20; z += 40) {
    Props::LampPost(p, kYard.centre + Vector3{-hx, -kRoadLift, z}, 90, 11);
    const Vector3 east = kYard.centre + Vector3{hx, -kRoadLift, z};
    if (!NearRoad(p, east, 11)) Props::LampPost(p, east, -90, 11);
  }
  // And along the loop, outside its barriers, alternating sides.
  const RoadDescription& road = p.place.roads.front();
  const float offset = InnerHalfWidth(road) + road.barrierThickness + 1.2F;
  int side = 0;
  const engine::SplinePath& path = p.roads.front();
  for (float d = 30; d < path.length() - 20; d += 42, ++side) {
    const engine::PathFrame f = path.FrameAt(d);
    const float s = side % 2 == 0 ? 1.0F : -1.0F;
    const Vector3 base = f.At(s * offset, -kRoadLift);
    if (NearYard(base, 4)) continue;
    const Vector3 in = -f.right * s;
    Props::LampPost(p, base, std::atan2(in.x, in.z) * engine::kRad2Deg, 10);
  }
  Props::MarkRoad(p, 0);
  // The city across the water, and a second, farther one in the haze.
  Props::Place(p, "skyline", {kYard.centre.x + 60, kWaterLevel, kQuayEdge - 380}, {});
  Props::Place(p, "skyline", {kYard.centre.x - 520, kWaterLevel, kQuayEdge - 560}, {-25, Vector3{0.8F, 0.7F, 0.8F}});
}

}  // namespace

std::vector<PlaceStep> HarbourSteps() { return {Ground, YardAndRoads, Containers, QuaysideAndLamps}; }

}  // namespace Scenes::Locations
