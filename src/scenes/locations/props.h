#pragma once
/// The props of the places: models the content scripts export to Models/Props/<id>.glb, each read once and kept,
/// added to a place in the making at a position (m) and heading (degrees) into the place's merged layers, with solid
/// boxes where a car could hit them.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/spline_extrusion.h"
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

/// The drawing layer a model's material names: "Paint" (tinted where it is placed), "Props", "Glow", "Foliage",
/// "Stone" (matte, near as trees are), "Rock" (landforms, drawn to the horizon).
enum class PropLayer { Paint, Plain, Glow, Foliage, Stone, Rock };

/// One layer of a prop model, in its own axes: its near triangles and its far ones; a piece of detail (ribs, bolts,
/// bars) has no far model and is drawn only close by.
struct PropPiece {
  PropLayer layer = PropLayer::Plain;
  bool detail = false;
  engine::MeshData near;
  engine::MeshData far;
};

struct PropModel {
  std::vector<PropPiece> pieces;
  Vector3 lo{0}, hi{0};  // m, the box round every piece
  int triangles = 0;     // of the near model
};

std::filesystem::path PropPath(const std::string& id);
/// The model of that prop, read on first use and kept for the rest of the run. A missing or malformed file, a node
/// "Prop" that is missing (in a model with no "Detail" either) or empty, or a material that names no layer, is a
/// ContentError naming the file.
const PropModel& LoadProp(const std::string& id);

/// How one prop is placed.
struct Placing {
  float yaw = 0;            // degrees about y
  Vector3 scale{1};         // along the model's own axes
  Color paint{1, 1, 1, 1};  // the tint of its "Paint" layer, and the shade of all but its lamps
  float solid = 0;          // > 0: a solid box this share of the model's bounds stands where it does
  bool detail = true;       // false: its detail left out, where nobody comes close enough to see it
};
/// Adds the prop `id` standing on `base`.
void Place(PlaceBuild& p, const std::string& id, const Vector3& base, const Placing& how = {});

/// Steel containers stacked `levels` high, their long side along `yaw`, standing on `base`.
/// Those that no road passes leave their detail out.
void ContainerStack(PlaceBuild& p, const Vector3& base, float yaw, int levels, float length, std::uint32_t seed,
                    bool detail = true);
/// A portal crane of the quay, its boom reaching toward `yaw` over the water.
void QuayCrane(PlaceBuild& p, const Vector3& base, float yaw, const Color& paint);
/// A tall lamp post whose arm reaches toward `yaw`.
void LampPost(PlaceBuild& p, const Vector3& base, float yaw, float height = 10);
/// A pine about `height` m tall, its shape and shade chosen by `seed`; its trunk is solid.
void Pine(PlaceBuild& p, const Vector3& base, float height, std::uint32_t seed);
/// A mesa about `radius` m across its foot and `height` m tall.
void Mesa(PlaceBuild& p, const Vector3& base, float radius, float height, std::uint32_t seed);
/// A boulder about `size` m across, solid, its stone shaded by `tint`.
void Boulder(PlaceBuild& p, const Vector3& base, float size, std::uint32_t seed, const Color& tint = {1, 1, 1, 1});
/// A wooden pole carrying a crossbar, as roadside lines have; the bar runs across `yaw`.
void TelegraphPole(PlaceBuild& p, const Vector3& base, float yaw);
/// A traffic cone (not solid: a car knocks through it).
void TrafficCone(PlaceBuild& p, const Vector3& base);
/// A stack of old tyres, solid.
void TyreStack(PlaceBuild& p, const Vector3& base);
/// A billboard on two legs facing `yaw`, its face painted `face`.
void Billboard(PlaceBuild& p, const Vector3& base, float yaw, const Color& face);
/// A building model (warehouse, tower, pit building) standing solid on `base`.
void Building(PlaceBuild& p, const std::string& id, const Vector3& base, float yaw);

/// What lines one road: reflectors on its barriers' tops, marker posts, corner boards where it bends hard.
struct RoadsideMarks {
  float reflectorSpacing = 12;  // m between reflectors on each barrier
  float chevronTurn = 0.012F;   // rad/m of curvature from which a bend gets corner boards on its outside
};
void MarkRoad(PlaceBuild& p, std::size_t road, const RoadsideMarks& marks = {});

}  // namespace Scenes::Locations::Props
