// The proving ground for test drives: an apron with a skid pad and a slalom, and a circuit whose long side is a
// straight to open the car up on.
#include <cmath>

#include "scenes/locations/place_textures.h"
#include "scenes/locations/places.h"
#include "scenes/locations/props.h"

namespace Scenes::Locations {

namespace {

using engine::Vector2;
using engine::Vector3;

const Yard kApron{{560, kRoadLift, 420}, {300, 240}};
const Vector3 kSkidPad{640, kRoadLift + 0.03F, 470};
constexpr float kSkidPadRadius = 38;                                      // m
constexpr float kSlalomZ = 380;                                           // m
constexpr float kSlalomStart = 590, kSlalomEnd = 700, kSlalomPitch = 15;  // m along x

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

void ApronAndRoads(PlaceBuild& p) {
  BuildYard(p.builder, p.place, p.surfaces, kApron);
  p.roads = BuildRoads(p.builder, p.place, p.surfaces);
  auto pad = std::make_shared<engine::Material>("Standard");
  pad->name = "Skid pad";
  pad->SetColor(engine::Color{1, 1, 1, 1});
  pad->SetTexture("_MainTex", SkidPadTexture(p.place.palette));
  pad->SetFloat("_Smoothness", 0.55F);
  pad->SetFloat("_Power", 4);
  pad->SetFloat("_Multiply", 0.35F);
  // The pad stands a few centimetres proud of the apron, so the two faces never share a plane.
  BuildDisc(p.builder, p.builder.AddSurface({pad, false, 0, 0}), kSkidPad, kSkidPadRadius, 0.06F, 0);
}

void Course(PlaceBuild& p) {
  // The slalom: cones on a line across the apron, a tyre wall at each end of it.
  for (float x = kSlalomStart; x <= kSlalomEnd; x += kSlalomPitch) Props::TrafficCone(p, {x, kRoadLift, kSlalomZ});
  for (float x : {kSlalomStart - 12, kSlalomEnd + 6}) {
    for (float dz : {-6.0F, 6.0F}) Props::TyreStack(p, {x, kRoadLift, kSlalomZ + dz});
  }
  // Cones round the pad's edge.
  for (int i = 0; i < 24; ++i) {
    const float a = static_cast<float>(i) / 24 * 2 * engine::kPi;
    Props::TrafficCone(p, kSkidPad + Vector3{std::sin(a), 0, std::cos(a)} * (kSkidPadRadius + 2.5F));
  }
  // Tyre walls in the apron's corners.
  const float hx = kApron.size.x / 2 - 3, hz = kApron.size.y / 2 - 3;
  for (const Vector2 corner : {Vector2{-hx, -hz}, Vector2{hx, -hz}, Vector2{-hx, hz}, Vector2{hx, hz}}) {
    for (int i = 0; i < 4; ++i) {
      const float along = static_cast<float>(i) * 0.75F;
      Props::TyreStack(p, kApron.centre + Vector3{corner.x - std::copysign(along, corner.x), 0, corner.y});
      Props::TyreStack(p, kApron.centre + Vector3{corner.x, 0, corner.y - std::copysign(along + 0.75F, corner.y)});
    }
  }
}

void Surroundings(PlaceBuild& p) {
  // The control building and its tower beside the apron.
  Props::Building(p, "pit-building", {760, 0, 600}, 90);
  Props::Building(p, "control-tower", {760, 0, 650}, 90);
  // Distance boards down the straight, and pines on the grass beyond the barriers.
  const float offset = InnerHalfWidth(p.place.roads.front()) + 6;
  for (float z = 330; z <= 680; z += 50) {
    const bool accent = static_cast<int>(z) % 100 == 30;
    Props::Billboard(p, {100 - offset, 0, z}, -90,
                     accent ? engine::Color::FromHex("#2F6FD8") : engine::Color::FromHex("#FF5A1F"));
  }
  const LocationDescription& place = p.place;
  for (int i = 0; i < 700; ++i) {
    const float x =
        place.centre.x - place.worldHalfSize + 10 + Props::Hash01(i, 1, 21) * (2 * place.worldHalfSize - 20);
    const float z =
        place.centre.z - place.worldHalfSize + 10 + Props::Hash01(i, 2, 21) * (2 * place.worldHalfSize - 20);
    const Vector3 at{x, 0, z};
    if (NearRoad(p, at, 17) || (std::abs(x - kApron.centre.x) < kApron.size.x / 2 + 10 &&
                                std::abs(z - kApron.centre.z) < kApron.size.y / 2 + 10)) {
      continue;
    }
    if (x > 720 && z > 570 && z < 680) continue;  // the control building
    Props::Pine(p, at, 9 + 8 * Props::Hash01(i, 3, 21), Props::Hash(i, 4));
  }
  Props::MarkRoad(p, 0);
  // Low green hills all round the horizon.
  for (int i = 0; i < 5; ++i) {
    const float a = (static_cast<float>(i) + 0.4F * Props::Hash01(i, 1, 71)) / 5 * 2 * engine::kPi;
    Props::Place(p, "ridge-hills", place.centre + Vector3{std::sin(a), 0, std::cos(a)} * (place.worldHalfSize + 450),
                 {a * engine::kRad2Deg});
  }
}

}  // namespace

std::vector<PlaceStep> ProvingGroundSteps() { return {Ground, ApronAndRoads, Course, Surroundings}; }

}  // namespace Scenes::Locations
