// The desert route: a loop of more than five kilometres across a sand plain, with straights long enough for top
// speed, telegraph lines beside it and mesas standing off in the haze.
#include <cmath>

#include "scenes/locations/places.h"
#include "scenes/locations/props.h"

namespace Scenes::Locations {

namespace {

using engine::Vector3;

constexpr int kMesas = 34;
constexpr float kPoleSpacing = 45;  // m
constexpr float kScrubSpacing = 8;  // m along the road between tufts of scrub

bool NearRoad(const PlaceBuild& p, const Vector3& at, float clearance) {
  for (const auto& road : p.roads) {
    if (road.LateralDistance(at) < clearance) return true;
  }
  return false;
}

void Ground(PlaceBuild& p) {
  BuildFlatGround(p.builder, p.place, p.surfaces);
  BuildWorldWalls(p.builder, p.place);
}

void Roads(PlaceBuild& p) { p.roads = BuildRoads(p.builder, p.place, p.surfaces); }

void Mesas(PlaceBuild& p) {
  const LocationDescription& place = p.place;
  int placed = 0;
  for (int i = 0; placed < kMesas && i < 400; ++i) {
    const float radius = 45 + 95 * Props::Hash01(i, 1, 31);
    const float height = 40 + 90 * Props::Hash01(i, 2, 31);
    // Beyond the world's walls too: the far ones are only silhouettes in the haze.
    const float spread = place.worldHalfSize + 900;
    const Vector3 at{place.centre.x + (Props::Hash01(i, 3, 31) * 2 - 1) * spread, 0,
                     place.centre.z + (Props::Hash01(i, 4, 31) * 2 - 1) * spread};
    if (NearRoad(p, at, radius * 1.3F + 120)) continue;
    Props::Mesa(p, at, radius, height, Props::Hash(i, 5));
    ++placed;
  }
}

void Roadside(PlaceBuild& p) {
  const RoadDescription& road = p.place.roads.front();
  const engine::SplinePath& path = p.roads.front();
  const float barrierOuter = InnerHalfWidth(road) + road.barrierThickness;
  // A telegraph line on the outside of the loop (to the right of the way the road is laid).
  for (float d = 0; d < path.length(); d += kPoleSpacing) {
    const engine::PathFrame f = path.FrameAt(d);
    const Vector3 base = f.At(barrierOuter + 9, -kRoadLift);
    if (NearRoad(p, base, barrierOuter + 6)) continue;
    Props::TelegraphPole(p, base, std::atan2(f.forward.x, f.forward.z) * engine::kRad2Deg + 90);
  }
  // Scrub on both sides, close enough to stream past at speed.
  int i = 0;
  for (float d = 0; d < path.length(); d += kScrubSpacing, ++i) {
    const engine::PathFrame f = path.FrameAt(d + kScrubSpacing * Props::Hash01(i, 1, 41));
    const float side = Props::Hash01(i, 2, 41) < 0.5F ? -1.0F : 1.0F;
    const float out = barrierOuter + 2 + 16 * Props::Hash01(i, 3, 41);
    const Vector3 base = f.At(side * out, -kRoadLift);
    if (NearRoad(p, base, barrierOuter + 2)) continue;
    const float size = 1.0F + 1.4F * Props::Hash01(i, 4, 41);
    if (Props::Hash01(i, 5, 41) < 0.2F) {
      // Sandstone, as the mesas are.
      Props::Boulder(p, base, 1.2F + 2.5F * size, Props::Hash(i, 6), {1.45F, 0.98F, 0.72F, 1});
    } else {
      Props::Place(p, "scrub", base, {360 * Props::Hash01(i, 7, 41), engine::Vector3{size}});
    }
  }
  // Billboards at the ends of the straights, facing the traffic.
  const engine::Color faces[] = {engine::Color::FromHex("#E0682B"), engine::Color::FromHex("#2A68BC"),
                                 engine::Color::FromHex("#F2C14E")};
  int b = 0;
  for (float d : {1500.0F, 1650.0F, 3900.0F, 4100.0F}) {
    const engine::PathFrame f = path.FrameAt(d);
    const Vector3 base = f.At(barrierOuter + 8, -kRoadLift);
    if (NearRoad(p, base, barrierOuter + 4)) continue;
    // A board's face looks down its own -z: toward the cars coming.
    Props::Billboard(p, base, std::atan2(f.forward.x, f.forward.z) * engine::kRad2Deg, faces[b % 3]);
    ++b;
  }
  Props::MarkRoad(p, 0);
}

/// Bare hills on the horizon all round, beyond the mesas.
void Horizon(PlaceBuild& p) {
  const LocationDescription& place = p.place;
  for (int i = 0; i < 6; ++i) {
    const float a = (static_cast<float>(i) + 0.3F * Props::Hash01(i, 1, 61)) / 6 * 2 * engine::kPi;
    const Vector3 out{std::sin(a), 0, std::cos(a)};
    const float k = 0.8F + 0.5F * Props::Hash01(i, 2, 61);
    Props::Place(p, "ridge-desert", place.centre + out * (place.worldHalfSize + 250),
                 {a * engine::kRad2Deg, Vector3{k, k, 1}});
  }
}

}  // namespace

std::vector<PlaceStep> DesertRouteSteps() { return {Ground, Roads, Mesas, Roadside, Horizon}; }

}  // namespace Scenes::Locations
