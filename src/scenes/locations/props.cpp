/*
 * Reads prop models from files, splits them into pieces by drawing layer, and adds tinted, turned
 * and scaled copies of them to a place being made. LoadProp builds a model on first use, with a
 * thinned far mesh for each piece that is not close-up detail, and keeps it for later placings.
 * Place writes the pieces to the builder, and the functions for single props choose its arguments
 * from a size or a seed, some adding collision boxes of their own. The place's surfaces must be
 * set before anything is placed, and its road paths before MarkRoad runs.
 */
#include "scenes/locations/props.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/assets/assets.h"
#include "engine/assets/json_record.h"
#include "engine/assets/model_file.h"
#include "engine/core/globals.h"

namespace Scenes::Locations::Props {

using engine::MeshData;

namespace {

// Of a prop's triangles kept in its far model, and the share of its size an edge of it may move. Stones stand in
// their dozens, so far off each is little more than a lump (and a tree a cone).
constexpr float kFarShare = 0.3F, kFarError = 0.04F;
constexpr float kFarStoneShare = 0.15F, kFarStoneError = 0.1F;

// ContainerStack picks from these by remainder, so adding, removing or reordering colours repaints
// the stacks already standing in the places.
const Color kContainerColours[] = {Color::FromHex("#B5432F"), Color::FromHex("#2F5E8C"), Color::FromHex("#3C8C7A"),
                                   Color::FromHex("#C2722A"), Color::FromHex("#C9C5BA"), Color::FromHex("#5B7F3A"),
                                   Color::FromHex("#8C2F3C"), Color::FromHex("#A9861F"), Color::FromHex("#3B4A6B")};

// Props already built, by id. LoadProp hands out references into the map, which stay valid as more
// are added because a std::map does not move its elements.
struct Models {
  std::map<std::string, PropModel> props;
};

// Matches the material's name exactly. An unknown one throws and names the file, so a misspelt
// material stops the load instead of being drawn on some default surface.
PropLayer LayerOf(const std::string& material, const engine::ModelFile& file) {
  static const std::pair<const char*, PropLayer> kLayers[] = {
      {"Paint", PropLayer::Paint},     {"Props", PropLayer::Plain}, {"Glow", PropLayer::Glow},
      {"Foliage", PropLayer::Foliage}, {"Stone", PropLayer::Stone}, {"Rock", PropLayer::Rock}};
  for (const auto& [name, layer] : kLayers) {
    if (material == name) return layer;
  }
  throw engine::ContentError(file.path().string(),
                             "a prop uses material \"" + material + "\", which no drawing layer of a place takes");
}

// Joins a surface onto a mesh that may already hold others. Missing colours become white, which
// tinting turns into the plain paint, and uv is filled with zeros, so the arrays stay in step as
// long as the surface has one normal per position.
void Append(MeshData& into, const engine::ModelSurface& s) {
  const std::uint32_t base = into.vertexCount();
  into.vertices.insert(into.vertices.end(), s.positions.begin(), s.positions.end());
  into.normals.insert(into.normals.end(), s.normals.begin(), s.normals.end());
  for (std::size_t i = 0; i < s.positions.size(); ++i) {
    const engine::Vector4 c = i < s.colors.size() ? s.colors[i] : engine::Vector4{1};
    into.colors.push_back({c.r, c.g, c.b, c.a});
  }
  into.uv.resize(into.vertices.size(), engine::Vector2{0});
  // The surface counts its indices from its own first vertex, so each is moved past the vertices
  // that were there before.
  for (std::uint32_t i : s.indices) into.indices.push_back(base + i);
}

/// The far model of a surface: its faces joined where they meet (a faceted model splits every corner), thinned, and
/// faceted again.
engine::ModelSurface FarOf(const engine::ModelSurface& s, bool stone) {
  // A few boxes are as cheap far as near, and thinning would fold their corners. A backdrop (a skyline, a range of
  // hills) is only ever seen from afar, where its far model is all there is: thinned, its blocks fold into shards.
  constexpr std::size_t kFewest = 120;  // indices: forty triangles
  constexpr float kBackdrop = 150;      // m across
  // A plain box, 12 triangles or 36 indices, is returned as it is. Stones go on to be thinned
  // however few triangles they have.
  if (!stone && s.indices.size() < kFewest) return s;
  Vector3 lo{1e30F}, hi{-1e30F};
  for (const Vector3& v : s.positions) {
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  // Only the spread over the ground counts, not the height, and this holds for stones too.
  if (std::max(hi.x - lo.x, hi.z - lo.z) > kBackdrop) return s;
  engine::ModelSurface welded;
  welded.material = s.material;
  std::map<std::tuple<int, int, int>, std::uint32_t> seen;
  std::vector<std::uint32_t> remap(s.positions.size());
  for (std::size_t i = 0; i < s.positions.size(); ++i) {
    // Corners are matched on a grid of a thousandth of a unit: 1.2501 and 1.2504 both round to
    // 1250 and become one vertex. Comparing whole numbers avoids missing a match over a tiny float
    // difference.
    const Vector3 q = glm::round(s.positions[i] * 1000.0F);
    const auto key = std::make_tuple(static_cast<int>(q.x), static_cast<int>(q.y), static_cast<int>(q.z));
    auto [it, added] = seen.emplace(key, static_cast<std::uint32_t>(welded.positions.size()));
    // The first corner at a point gives the joined vertex its normal and colour; later ones only
    // have their index pointed at it.
    if (added) {
      welded.positions.push_back(s.positions[i]);
      welded.normals.push_back(s.normals[i]);
      welded.colors.push_back(i < s.colors.size() ? s.colors[i] : engine::Vector4{1});
    }
    remap[i] = it->second;
  }
  // Triangles now share vertices with their neighbours, which the thinning needs in order to see
  // them as one connected skin.
  for (std::uint32_t i : s.indices) welded.indices.push_back(remap[i]);
  const engine::ModelSurface thin =
      engine::Simplified(welded, stone ? kFarStoneShare : kFarShare, stone ? kFarStoneError : kFarError);
  engine::ModelSurface far;
  far.material = s.material;
  for (std::size_t t = 0; t + 2 < thin.indices.size(); t += 3) {
    const std::uint32_t a = thin.indices[t], b = thin.indices[t + 1], c = thin.indices[t + 2];
    const Vector3 n = glm::cross(thin.positions[b] - thin.positions[a], thin.positions[c] - thin.positions[a]);
    // The cross product is twice the triangle's area, so this drops slivers whose normal could not
    // be worked out reliably.
    if (glm::length(n) < 1e-9F) continue;
    // Three fresh vertices for each triangle let it carry its own flat normal; shared ones would
    // smooth the facets away.
    for (std::uint32_t v : {a, b, c}) {
      far.indices.push_back(static_cast<std::uint32_t>(far.positions.size()));
      far.positions.push_back(thin.positions[v]);
      far.normals.push_back(glm::normalize(n));
      far.colors.push_back(thin.colors[v]);
    }
  }
  // A surface too small to thin keeps its own shading.
  return far.indices.size() < s.indices.size() ? far : s;
}

/// A tree's far model: a cone of its crown's height and spread, six flat faces in its average colour.
engine::ModelSurface FarTree(const engine::ModelSurface& s) {
  engine::ModelSurface cone;
  cone.material = s.material;
  if (s.positions.empty()) return cone;
  float low = 1e30F, high = -1e30F, spread = 0;
  engine::Vector4 colour{0};
  for (std::size_t i = 0; i < s.positions.size(); ++i) {
    const Vector3& v = s.positions[i];
    low = std::min(low, v.y);
    high = std::max(high, v.y);
    // Spread is the furthest distance from the prop's own upright axis, not from the middle of the
    // crown, so a tree must be modelled standing on its origin.
    spread = std::max(spread, std::hypot(v.x, v.z));
    colour += i < s.colors.size() ? s.colors[i] : engine::Vector4{1};
  }
  // A plain mean over vertices: densely modelled parts of the crown weigh more than large, simple
  // ones.
  colour /= static_cast<float>(s.positions.size());
  constexpr int kSides = 6;
  const Vector3 tip{0, high, 0};
  for (int k = 0; k < kSides; ++k) {
    const auto at = [&](int i) {
      const float a = static_cast<float>(i) / kSides * 2 * engine::kPi;
      // The foot circle is drawn in to 0.8 of the spread, so a crown reaching 2.5 m gets a cone of
      // 2 m radius, nearer its average outline than its longest branch.
      return Vector3{std::sin(a) * spread * 0.8F, low, std::cos(a) * spread * 0.8F};
    };
    // Clockwise seen from outside, as the renderer wants: foot, next foot, tip; the face looks out and up.
    const Vector3 a = at(k), b = at(k + 1);
    Vector3 n = glm::normalize(glm::cross(b - a, tip - a));
    // For a foot near ground level a + b points out from the trunk, so a negative product means
    // the normal looks inward and has to be turned round.
    if (glm::dot(n, a + b) < 0) n = -n;
    for (const Vector3& v : {a, b, tip}) {
      cone.indices.push_back(static_cast<std::uint32_t>(cone.positions.size()));
      cone.positions.push_back(v);
      cone.normals.push_back(n);
      cone.colors.push_back(colour);
    }
  }
  return cone;
}

// Finds the piece for a layer and detail flag, or adds an empty one, so surfaces sharing both end
// up in one mesh. The reference lasts only until the next call that adds a piece, since the vector
// may then move; Build finishes with each before asking for another.
PropPiece& PieceOf(PropModel& model, PropLayer layer, bool detail) {
  for (PropPiece& piece : model.pieces) {
    if (piece.layer == layer && piece.detail == detail) return piece;
  }
  model.pieces.push_back({layer, detail, {}, {}});
  return model.pieces.back();
}

PropModel Build(const engine::ModelFile& file) {
  PropModel model;
  // The bounds start inside out, so the first vertex sets both corners.
  model.lo = Vector3{1e30F};
  model.hi = Vector3{-1e30F};
  // A prop drawn only close by (a reflector) is all detail; any other has its node "Prop", with triangles.
  const engine::ModelNode* detail = file.Find("Detail");
  const std::vector<engine::ModelSurface> none;
  const auto& surfaces = detail && !file.Find("Prop") ? none : file.Require("Prop", true).surfaces;
  // Each surface is taken by value because OptimizeForDrawing reworks it, and the file's own copy
  // is const.
  for (engine::ModelSurface s : surfaces) {
    const PropLayer layer = LayerOf(s.material, file);
    PropPiece& piece = PieceOf(model, layer, false);
    engine::OptimizeForDrawing(s);
    Append(piece.near, s);
    Append(piece.far, layer == PropLayer::Foliage ? FarTree(s) : FarOf(s, layer == PropLayer::Stone));
  }
  // Detail surfaces get a near mesh only; Place adds them without a far one.
  if (detail) {
    for (engine::ModelSurface s : detail->surfaces) {
      engine::OptimizeForDrawing(s);
      Append(PieceOf(model, LayerOf(s.material, file), true).near, s);
    }
  }
  // Bounds and the triangle count come from the near meshes, detail included. Place sizes its
  // collision box from these bounds, so a detail part that sticks out widens the box as well.
  for (const PropPiece& piece : model.pieces) {
    for (const Vector3& v : piece.near.vertices) {
      model.lo = glm::min(model.lo, v);
      model.hi = glm::max(model.hi, v);
    }
    model.triangles += static_cast<int>(piece.near.indices.size() / 3);
  }
  return model;
}

// Foliage and stone share one surface. The detail flag matters only for paint and plain pieces;
// the other layers go to the same surface with or without it.
int SurfaceOf(const PlaceBuild& p, const PropPiece& piece) {
  switch (piece.layer) {
    case PropLayer::Glow:
      return p.surfaces.glow;
    case PropLayer::Foliage:
    case PropLayer::Stone:
      return p.surfaces.foliage;
    case PropLayer::Rock:
      return p.surfaces.rock;
    case PropLayer::Paint:
    case PropLayer::Plain:
      break;
  }
  return piece.detail ? p.surfaces.detail : p.surfaces.props;
}

// Multiplies each vertex colour by the paint and keeps its alpha: 0.5 under a paint of 0.8 gives
// 0.4, and white changes nothing. It works on a copy because the loaded model is shared by every
// placing.
MeshData Tinted(const MeshData& mesh, const Color& paint) {
  MeshData out = mesh;
  for (Color& c : out.colors) c = {c.r * paint.r, c.g * paint.g, c.b * paint.b, c.a};
  return out;
}

// The yaw in degrees that turns +z to the given direction, ignoring its height: +z gives 0 and +x
// gives 90.
float Heading(const Vector3& direction) { return std::atan2(direction.x, direction.z) * engine::kRad2Deg; }

}  // namespace

// The same three numbers always give the same result, so a place comes out alike each time it is
// made. The arithmetic is unsigned, where overflow wraps round by rule, and negative inputs are
// fine. The shifts carry high bits down into the low ones, which matters because callers take
// small remainders.
std::uint32_t Hash(int a, int b, int salt) {
  auto h = static_cast<std::uint32_t>(a) * 73856093U ^ static_cast<std::uint32_t>(b) * 19349663U ^
           static_cast<std::uint32_t>(salt) * 83492791U;
  h ^= h >> 15;
  h *= 2246822519U;
  h ^= h >> 13;
  return h;
}

// Uses the low 16 bits, so the result falls on one of 65536 even steps and can be exactly 0 or
// exactly 1.
float Hash01(int a, int b, int salt) { return static_cast<float>(Hash(a, b, salt) & 0xFFFF) / 65535.0F; }

std::filesystem::path PropPath(const std::string& id) {
  return engine::Assets::ContentRoot() / "Models" / "Props" / (id + ".glb");
}

// Returns the kept model, or reads and builds it. If reading or building throws, nothing is stored
// and the next call tries again.
const PropModel& LoadProp(const std::string& id) {
  Models& models = engine::Globals::Get<Models>();
  if (auto it = models.props.find(id); it != models.props.end()) return it->second;
  return models.props.emplace(id, Build(engine::ModelFile::Read(PropPath(id)))).first->second;
}

void Place(PlaceBuild& p, const std::string& id, const Vector3& base, const Placing& how) {
  const PropModel& model = LoadProp(id);
  // Read from right to left: scale in the prop's own axes, then turn, then move to `base`. A scale
  // of -1 on x mirrors the prop, which MarkRoad uses for its boards.
  const engine::Matrix4 toWorld = glm::translate(engine::Matrix4(1), base) *
                                  glm::mat4_cast(engine::Euler(0, how.yaw, 0)) *
                                  glm::scale(engine::Matrix4(1), how.scale);
  for (const PropPiece& piece : model.pieces) {
    if (piece.detail && !how.detail) continue;
    const int surface = SurfaceOf(p, piece);
    // Glowing parts keep their own colour whatever the paint.
    const bool painted = piece.layer != PropLayer::Glow;
    const MeshData near = painted ? Tinted(piece.near, how.paint) : piece.near;
    if (piece.detail) {
      p.builder.Add(surface, near, toWorld);
    } else {
      const MeshData far = painted ? Tinted(piece.far, how.paint) : piece.far;
      p.builder.Add(surface, near, toWorld, &far);
    }
  }
  // The box is as tall as the prop, but its width and depth are shrunk by `solid`: at 0.7 a prop 4
  // m wide blocks the middle 2.8 m.
  if (how.solid > 0) {
    const Vector3 size = (model.hi - model.lo) * how.scale;
    // The middle of the bounds need not lie over the prop's origin, so it is scaled and then
    // turned with the prop before `base` is added.
    const Vector3 centre = (model.lo + model.hi) * 0.5F * how.scale;
    const Vector3 footprint{size.x * how.solid, size.y, size.z * how.solid};
    p.builder.AddBox(base + engine::Euler(0, how.yaw, 0) * centre, footprint, how.yaw, kBarrierSurface);
  }
}

void ContainerStack(PlaceBuild& p, const Vector3& base, float yaw, int levels, float length, std::uint32_t seed,
                    bool detail) {
  // Lengths from one metre below the long container upward use the long model. The collision box
  // below still takes the exact length asked for.
  const char* id = length < kLongContainer - 1 ? "container-short" : "container-long";
  for (int level = 0; level < levels; ++level) {
    // Salts 7 and 8 keep the colour and the turn independent of each other, though both come from
    // the same seed and level.
    const Color paint = kContainerColours[Hash(static_cast<int>(seed), level, 7) % std::size(kContainerColours)];
    // Every other box turned end for end, so the doors are not all on one side; a hair apart so no faces meet.
    const float turn = Hash(static_cast<int>(seed), level, 8) % 2 == 0 ? 0.0F : 180.0F;
    Placing how{yaw + turn, Vector3{1}, paint};
    how.detail = detail;
    Place(p, id, base + Vector3{0, (kContainerHeight + 0.01F) * static_cast<float>(level), 0}, how);
  }
  // One box serves the whole stack and leaves out the hairline gaps: with four levels the top
  // container stands 3 cm above the box.
  const float height = kContainerHeight * static_cast<float>(levels);
  p.builder.AddBox(base + Vector3{0, height / 2, 0}, {kContainerWidth, height, length}, yaw, kBarrierSurface);
}

// Only the four legs are made solid here, standing 9 m to either side and 7 m to front and back of
// the base, so the ground between them stays open to ride through.
void QuayCrane(PlaceBuild& p, const Vector3& base, float yaw, const Color& paint) {
  constexpr float kSpanX = 18, kSpanZ = 14, kLegHeight = 34;
  Place(p, "quay-crane", base, {yaw, Vector3{1}, paint});
  const engine::Quaternion turn = engine::Euler(0, yaw, 0);
  for (float x : {-kSpanX / 2, kSpanX / 2}) {
    for (float z : {-kSpanZ / 2, kSpanZ / 2}) {
      p.builder.AddBox(base + turn * Vector3{x, kLegHeight / 2, z}, {2.2F, kLegHeight, 3.2F}, yaw, kBarrierSurface);
    }
  }
}

void LampPost(PlaceBuild& p, const Vector3& base, float yaw, float height) {
  // The model is scaled evenly from a height of 10 m. A post of 8 m gets a scale of 0.8 and its
  // pool of light 1.72 m out in front, on the side it is turned to. The collision column stays 0.5
  // m wide at any height.
  Place(p, "lamp-post", base, {yaw, Vector3{height / 10}});
  // The lamp's light on the ground under its head.
  LightPool(p.builder, p.surfaces, base + engine::Euler(0, yaw, 0) * Vector3{0, 0, 0.215F * height}, height * 0.6F);
  p.builder.AddBox(base + Vector3{0, height / 2, 0}, {0.5F, height, 0.5F}, yaw, kBarrierSurface);
}

void Pine(PlaceBuild& p, const Vector3& base, float height, std::uint32_t seed) {
  static const struct {
    const char* id;
    float height;
  } kPines[] = {{"pine-tall", 16}, {"pine-round", 12}, {"pine-young", 6}};
  // Dividing by 7 first keeps the kind of tree from following directly from the remainders used
  // below. Seed 21 at 20 m gives 21 / 7 = 3, so the tall pine, with k = 20 / 16 = 1.25, a girth of
  // about 1.28, a tone of 0.913 and a yaw of 21 degrees.
  const auto& pine = kPines[(seed / 7) % std::size(kPines)];
  // A young pine stands at its own height; the others take the height asked for, a little slimmer or broader.
  const float k = pine.height < 8 ? 0.8F + 0.4F * static_cast<float>(seed % 50) / 50 : height / pine.height;
  const float girth = k * (0.9F + 0.2F * static_cast<float>(seed % 13) / 13);
  const float tone = 0.85F + 0.3F * static_cast<float>(seed % 100) / 100.0F;
  Placing how{static_cast<float>(seed % 360), {girth, k, girth}};
  how.paint = {tone, tone, tone, 1};
  Place(p, pine.id, base, how);
  // Only the trunk is solid, up to 4 m whatever the tree's height, so riders pass under and
  // through the branches.
  p.builder.AddBox(base + Vector3{0, 2, 0}, {0.6F * girth, 4, 0.6F * girth}, 0, kBarrierSurface);
}

void Mesa(PlaceBuild& p, const Vector3& base, float radius, float height, std::uint32_t seed) {
  const bool twin = seed % 3 == 0;
  const float width = twin ? 200.0F : 150.0F, tall = twin ? 95.0F : 80.0F;
  // Scales the model's nominal width to twice the radius: a twin mesa of radius 300 gets 600 / 200
  // = 3. The depth then varies between 0.8 and 1.2 of that, so mesas of one size do not look
  // alike.
  const float across = 2 * radius / width;
  Place(p, twin ? "mesa-twin" : "mesa", base,
        {static_cast<float>(seed % 360),
         {across, height / tall, across * (0.8F + 0.4F * Hash01(0, 0, static_cast<int>(seed)))}});
}

void Boulder(PlaceBuild& p, const Vector3& base, float size, std::uint32_t seed, const Color& tint) {
  // Size is measured against a 3.2 m model, so 1.6 gives a scale of 0.5, with the height varied by
  // up to a fifth either way. The solid share of 0.7 leaves out the outer edge of the bounds,
  // where a rounded stone does not fill its box.
  const float k = size / 3.2F;
  Place(p, seed % 2 == 0 ? "boulder" : "boulder-split", base,
        {static_cast<float>(seed % 360), {k, k * (0.8F + 0.4F * Hash01(1, 0, static_cast<int>(seed))), k}, tint, 0.7F});
}

void TelegraphPole(PlaceBuild& p, const Vector3& base, float yaw) {
  Place(p, "telegraph-pole", base, {yaw});
  p.builder.AddBox(base + Vector3{0, 4.25F, 0}, {0.35F, 8.5F, 0.35F}, yaw, kBarrierSurface);
}

void TrafficCone(PlaceBuild& p, const Vector3& base) { Place(p, "traffic-cone", base); }

// White paint leaves the model's colours alone, and a solid share of 1 makes the whole footprint
// block.
void TyreStack(PlaceBuild& p, const Vector3& base) { Place(p, "tyre-stack", base, {0, Vector3{1}, {1, 1, 1, 1}, 1}); }

void Billboard(PlaceBuild& p, const Vector3& base, float yaw, const Color& face) {
  Place(p, "billboard", base, {yaw, Vector3{1}, face});
  // The box's offset has to be turned by hand, since AddBox's yaw turns only the box about its own
  // centre.
  p.builder.AddBox(base + engine::Euler(0, yaw, 0) * Vector3{0, 3, 0.3F}, {8, 6, 0.5F}, yaw, kBarrierSurface);
}

// The collision box covers the building's full bounds, so any recess or overhang in the model is
// solid too.
void Building(PlaceBuild& p, const std::string& id, const Vector3& base, float yaw) {
  Place(p, id, base, {yaw, Vector3{1}, {1, 1, 1, 1}, 1});
}

// `road` indexes both the descriptions and the finished paths, so the two lists must run in the
// same order; `at` throws if the path has not been made yet. A road without barriers gets neither
// reflectors nor boards.
void MarkRoad(PlaceBuild& p, std::size_t road, const RoadsideMarks& marks) {
  const RoadDescription& description = p.place.roads.at(road);
  const engine::SplinePath& path = p.roads.at(road);
  if (!description.barriers) return;
  const float onBarrier = InnerHalfWidth(description) + description.barrierThickness / 2;
  const float top = description.barrierHeight;
  // Starting half a spacing in leaves equal gaps at both ends: 20 m on a 100 m road gives 10, 30,
  // 50, 70 and 90. The spacing must be above zero, or the loop would never end.
  for (float d = marks.reflectorSpacing / 2; d < path.length(); d += marks.reflectorSpacing) {
    const engine::PathFrame f = path.FrameAt(d);
    const float yaw = Heading(f.forward);
    for (float side : {-1.0F, 1.0F}) Place(p, "barrier-reflector", f.At(side * onBarrier, top), {yaw});
  }
  // Corner boards outside each hard bend, one every 14 m round it, facing the traffic coming in.
  constexpr float kLook = 10;
  const float boardOut = InnerHalfWidth(description) + description.barrierThickness + 1.6F;
  // Starting at kLook and stopping kLook short keeps both outer frames on the path, so a road of
  // 20 m or less gets no boards.
  for (float d = kLook; d + kLook < path.length(); d += 14) {
    const engine::PathFrame a = path.FrameAt(d - kLook), f = path.FrameAt(d), b = path.FrameAt(d + kLook);
    // On level road the y of the cross product is the sine of the turn over 20 m, so this is
    // radians per metre: a bend of 50 m radius turns 0.4 and gives 0.02. It reads true while the
    // road turns less than a quarter circle in that stretch. The clamp stops rounding from pushing
    // asin out of its range, which would give NaN.
    const float turn = std::asin(std::clamp(glm::cross(a.forward, b.forward).y, -1.0F, 1.0F)) / (2 * kLook);
    if (std::abs(turn) < marks.chevronTurn) continue;
    // Turning toward +x (right) reads positive about y, and puts the outside on the left.
    const float outside = turn > 0 ? -1.0F : 1.0F;
    // The foot is sunk 0.2 m so that it does not hover where the ground falls away.
    const Vector3 base = f.At(outside * boardOut, -0.2F);
    bool clear = true;
    // Tests every road, this one included, so a board is left out where another road, or a later
    // leg of the same one, passes too near. The half metre of slack lets a board's own stretch of
    // road pass: with boards 7 m out, the limit is 6.5 m.
    for (const auto& other : p.roads) clear = clear && other.LateralDistance(base) > boardOut - 0.5F;
    if (!clear) continue;
    // The board faces down its -z toward the traffic coming; its chevrons point to its +x, mirrored for a left bend.
    Place(p, "chevron-sign", base, {Heading(f.forward), {outside, 1, 1}});
  }
}

}  // namespace Scenes::Locations::Props
