#pragma once
/// The props of the places, each added to a place in the making at a position (m) and heading (degrees): drawn
/// from prop shapes into the place's merged layers, with solid boxes where a car could hit them.
#include <cstdint>

#include "engine/math/math.h"
#include "scenes/locations/places.h"

namespace Scenes::Locations::Props {

using engine::Color;
using engine::Vector3;

inline constexpr float kContainerWidth = 2.44F;   // m
inline constexpr float kContainerHeight = 2.59F;  // m
inline constexpr float kLongContainer = 12.19F;   // m
inline constexpr float kShortContainer = 6.06F;   // m

/// A whole number from a position and a salt, the same every run: props vary without a random source.
std::uint32_t Hash(int a, int b, int salt = 0);
/// A number in 0..1 from the same.
float Hash01(int a, int b, int salt = 0);

/// Steel containers stacked `levels` high, their long side along `yaw`, standing on `base`.
void ContainerStack(PlaceBuild& p, const Vector3& base, float yaw, int levels, float length, std::uint32_t seed);
/// A portal crane of the quay: four legs `span` m apart across, a boom reaching `reach` m toward `yaw`.
void QuayCrane(PlaceBuild& p, const Vector3& base, float yaw, const Color& paint);
/// A tall lamp post whose arm reaches toward `yaw`.
void LampPost(PlaceBuild& p, const Vector3& base, float yaw, float height = 9);
/// A warehouse: ribbed walls under a flat roof.
void Shed(PlaceBuild& p, const Vector3& base, const engine::Vector2& size, float height, float yaw, const Color& walls);
/// A pine `height` m tall.
void Pine(PlaceBuild& p, const Vector3& base, float height, std::uint32_t seed);
/// A flat-topped rock of layered sandstone, about `radius` m across and `height` m tall.
void Mesa(PlaceBuild& p, const Vector3& base, float radius, float height, std::uint32_t seed);
/// A wooden pole carrying a crossbar, as roadside lines have.
void TelegraphPole(PlaceBuild& p, const Vector3& base, float yaw);
/// A traffic cone (not solid: a car knocks through it).
void TrafficCone(PlaceBuild& p, const Vector3& base);
/// A stack of old tyres, solid.
void TyreStack(PlaceBuild& p, const Vector3& base, int tyres);
/// A billboard on two legs facing `yaw`, its face in `face`.
void Billboard(PlaceBuild& p, const Vector3& base, float yaw, const Color& face, const Color& accent);

}  // namespace Scenes::Locations::Props
