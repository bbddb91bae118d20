#include "scenes/locations/road_builder.h"

#include <algorithm>
#include <cmath>

#include "scenes/locations/place_textures.h"

namespace Scenes::Locations {

using engine::MeshData;
using engine::PathFrame;
using engine::ProfilePoint;
using engine::Vector3;
namespace Sweep = engine::SplineExtrusion;

namespace {

constexpr float kKerbHump = 0.045F;      // m the kerb rises at its crown
constexpr float kStripeHeight = 0.3F;    // m of the barrier's top band on the road side
constexpr float kPieceLength = 56;       // m of road per drawn piece
constexpr float kBarrierOverlap = 0.4F;  // m each barrier block reaches past its neighbour
constexpr float kBarrierShade = 0.8F;    // m of verge darkened by the barrier standing at its edge
constexpr float kRailHeight = 0.4F;      // m of the rail along a barrier's face under its band
constexpr float kRailDepth = 0.06F;      // m the rail stands proud of the face
constexpr float kPostSpacing = 4;        // m between the posts in front of a barrier's face
constexpr float kPostWidth = 0.14F;      // m

/// The frames worth keeping: a new one wherever the heading has turned by `maxTurn` degrees, the grade has changed,
/// or `maxSpacing` m have passed. A closed path ends with a copy of its first frame.
std::vector<PathFrame> Decimate(const engine::SplinePath& path, float maxTurn, float maxSpacing) {
  const auto& frames = path.frames();
  std::vector<PathFrame> kept;
  if (frames.empty()) return kept;
  kept.push_back(frames.front());
  const float cosTurn = std::cos(maxTurn * engine::kDeg2Rad);
  for (std::size_t i = 1; i + 1 < frames.size(); ++i) {
    const PathFrame& last = kept.back();
    const PathFrame& f = frames[i];
    const bool turned = glm::dot(last.forward, f.forward) < cosTurn;
    if (turned || f.distance - last.distance >= maxSpacing) kept.push_back(f);
  }
  if (path.closed()) {
    PathFrame end = frames.front();
    end.distance = path.length();
    kept.push_back(end);
  } else if (frames.size() > 1) {
    kept.push_back(frames.back());
  }
  return kept;
}

struct CrossSection {
  float half, kerbOuter, vergeOuter, barrierOuter, top, barrierBase;
};

void SweepPiece(MeshData& out, const std::vector<PathFrame>& frames, std::size_t a, std::size_t b,
                const std::vector<ProfilePoint>& profile, float metresPerV, const engine::Color& color) {
  Sweep::Sweep(out, frames, a, b, profile, metresPerV, color);
}

engine::Color Shaded(const engine::Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

/// The road side of a barrier below its band, at `side` (< 0 on the left): a rail standing proud under the band,
/// its bevels catching the light above and shading below, a plain panel and a grimy foot, and a dark post every
/// kPostSpacing m in front of it all.
void BarrierFace(MeshData& out, const std::vector<PathFrame>& frames, std::size_t a, std::size_t b,
                 const engine::Color& colour, float side, float band, float base) {
  const float in = side < 0 ? 1.0F : -1.0F;  // toward the road
  const float rail = std::min(kRailHeight, (band - base) * 0.45F);
  const float foot = base + std::min(0.15F, (band - base) * 0.15F);
  const float proud = side + in * kRailDepth;
  // From the band down: the rail's upper bevel, its face, its lower bevel, the panel, the foot.
  const ProfilePoint points[] = {{side, band, 0},
                                 {proud, band - rail * 0.2F, 0},
                                 {proud, band - rail * 0.8F, 0},
                                 {side, band - rail, 0},
                                 {side, foot, 0},
                                 {side, base, 0}};
  const float shades[] = {1.15F, 1.0F, 0.6F, 0.85F, 0.5F};
  for (std::size_t i = 0; i + 1 < std::size(points); ++i) {
    std::vector<ProfilePoint> segment{points[i], points[i + 1]};
    if (side > 0) std::reverse(segment.begin(), segment.end());  // a profile runs from left to right
    SweepPiece(out, frames, a, b, segment, 4, Shaded(colour, shades[i]));
  }
  // The posts, on the straight lines between the kept frames as the faces run.
  const engine::Color post = Shaded(colour, 0.4F);
  const float postSide = side + in * (kRailDepth + 0.01F);
  const float first = std::ceil(frames[a].distance / kPostSpacing) * kPostSpacing;
  std::size_t i = a;
  for (float d = first; d < frames[b].distance; d += kPostSpacing) {
    const auto at = [&](float distance, float up) {
      while (i + 1 < b && frames[i + 1].distance <= distance) ++i;
      const PathFrame& f0 = frames[i];
      const PathFrame& f1 = frames[i + 1];
      const float span = std::max(f1.distance - f0.distance, 1e-3F);
      const float t = engine::Clamp01((distance - f0.distance) / span);
      return glm::mix(f0.At(postSide, up), f1.At(postSide, up), t);
    };
    const float half = kPostWidth / 2;
    const std::uint32_t v = out.vertexCount();
    // Upper then lower corner at each end, nearer end first; the lower corner leads on the right, as the faces'.
    const float upper = band - rail * 0.8F;
    const float lead = side < 0 ? upper : base, trail = side < 0 ? base : upper;
    for (float along : {d - half, d + half}) {
      for (float up : {lead, trail}) {
        out.vertices.push_back(at(along, up));
        out.uv.emplace_back(0, 0);
        out.colors.push_back(post);
      }
    }
    out.normals.insert(out.normals.end(), 4, glm::normalize(frames[i].right * in));
    out.indices.insert(out.indices.end(), {v, v + 2, v + 1, v + 1, v + 2, v + 3});
  }
}

struct Piece {
  MeshData asphalt, kerb, verge, barrier;
  // The verge as cars meet it: one plain slope from the kerb to the barrier, without the drawn verge's step where
  // the barrier's foot darkens it, since an edge inside a collider's face catches a wheel that slides across it.
  MeshData vergeSolid;
};

/// One stretch of road, near (`detail`) or far.
Piece BuildPiece(const RoadDescription& road, const RoadFooting& footing, const PlacePalette& palette,
                 const std::vector<PathFrame>& frames, std::size_t a, std::size_t b, const CrossSection& x,
                 bool detail) {
  Piece p;
  const engine::Color white{1, 1, 1, 1};
  SweepPiece(p.asphalt, frames, a, b, {{-x.half, 0, 0}, {x.half, 0, 1}}, kRoadTextureLength, white);
  if (road.kerbWidth > 0) {
    const float crown = detail ? kKerbHump : 0;
    const float mid = (x.half + x.kerbOuter) / 2;
    SweepPiece(p.kerb, frames, a, b, {{-x.kerbOuter, 0, 0}, {-mid, crown, 0.5F}, {-x.half, 0, 1}}, kKerbTextureLength,
               white);
    SweepPiece(p.kerb, frames, a, b, {{x.half, 0, 0}, {mid, crown, 0.5F}, {x.kerbOuter, 0, 1}}, kKerbTextureLength,
               white);
  }
  if (road.vergeWidth > 0) {
    // u runs from the verge's outer edge (0) to the kerb (1). The drawn verge steps in from the edge so that the
    // barrier's foot can darken it; cars meet one plain slope, since an edge inside a collider's face catches a
    // wheel that slides across it.
    const float drop = footing.vergeDrop;
    const float skirt = detail ? footing.skirt : 0;
    const float shadeWidth = std::min(kBarrierShade, road.vergeWidth / 2);
    const float shadeU = shadeWidth / road.vergeWidth;
    for (float side : {-1.0F, 1.0F}) {
      std::vector<ProfilePoint> solid{{side * x.vergeOuter, drop, 0}, {side * x.kerbOuter, 0, 1}};
      if (skirt > 0) solid.insert(solid.begin(), ProfilePoint{side * x.vergeOuter, drop - skirt, 0});
      std::vector<ProfilePoint> drawn = solid;
      drawn.insert(drawn.end() - 1, ProfilePoint{side * (x.vergeOuter - shadeWidth), drop * (1 - shadeU), shadeU});
      if (side > 0) {  // a profile runs from left to right
        std::reverse(solid.begin(), solid.end());
        std::reverse(drawn.begin(), drawn.end());
      }
      SweepPiece(p.verge, frames, a, b, drawn, 8, white);
      SweepPiece(p.vergeSolid, frames, a, b, solid, 8, white);
    }
    if (road.barriers) {
      for (std::size_t i = 0; i < p.verge.vertices.size(); ++i) {
        const float k = 0.5F + 0.5F * engine::Clamp01(p.verge.uv[i].x / shadeU);
        p.verge.colors[i] = {k, k, k, 1};
      }
    }
  }
  if (road.barriers) {
    const float top = road.barrierHeight, band = top - kStripeHeight, base = footing.barrierBase;
    const float o = x.vergeOuter, t = x.barrierOuter;
    // The road side carries a coloured band along its top; the far model keeps the faces that face the road.
    SweepPiece(p.barrier, frames, a, b, {{-o, top, 0}, {-o, band, 0}}, 4, palette.barrierStripe);
    SweepPiece(p.barrier, frames, a, b, {{o, band, 0}, {o, top, 0}}, 4, palette.barrierStripe);
    if (detail) {
      BarrierFace(p.barrier, frames, a, b, palette.barrier, -o, band, base);
      BarrierFace(p.barrier, frames, a, b, palette.barrier, o, band, base);
    } else {
      SweepPiece(p.barrier, frames, a, b, {{-o, band, 0}, {-o, base, 0}}, 4, palette.barrier);
      SweepPiece(p.barrier, frames, a, b, {{o, base, 0}, {o, band, 0}}, 4, palette.barrier);
    }
    SweepPiece(p.barrier, frames, a, b, {{-t, top, 0}, {-o, top, 0}}, 4, palette.barrier);
    SweepPiece(p.barrier, frames, a, b, {{o, top, 0}, {t, top, 0}}, 4, palette.barrier);
    if (detail) {
      SweepPiece(p.barrier, frames, a, b, {{-t, base, 0}, {-t, top, 0}}, 4, palette.barrier);
      SweepPiece(p.barrier, frames, a, b, {{t, top, 0}, {t, base, 0}}, 4, palette.barrier);
    }
  }
  return p;
}

/// Thick solid blocks along one side of the road, one per kept step: a fast car meets a wall, not a sheet.
void BarrierBlocks(PlaceBuilder& builder, const std::vector<PathFrame>& frames, float side, const RoadDescription& road,
                   const RoadFooting& footing, float innerHalf) {
  constexpr float kBlockDepth = 2.0F;  // m of solid below the barrier's foot
  const float thickness = std::max(road.barrierThickness, 1.0F);
  const float offset = side * (innerHalf + thickness / 2);
  const float bottom = footing.barrierBase - kBlockDepth;
  const float height = road.barrierHeight - bottom;
  for (std::size_t i = 0; i + 1 < frames.size(); ++i) {
    const Vector3 a = frames[i].At(offset, 0), b = frames[i + 1].At(offset, 0);
    const Vector3 d = b - a;
    const float length = std::sqrt(d.x * d.x + d.z * d.z);
    if (length < 1e-3F) continue;
    const float yaw = std::atan2(d.x, d.z) * engine::kRad2Deg;
    const Vector3 mid = (a + b) * 0.5F;
    builder.AddBox({mid.x, std::min(a.y, b.y) + bottom + (height + std::abs(a.y - b.y)) / 2, mid.z},
                   {thickness, height + std::abs(a.y - b.y), length + 2 * kBarrierOverlap}, yaw, kBarrierSurface);
  }
}

}  // namespace

engine::SplinePath RoadPath(const RoadDescription& road) {
  std::vector<Vector3> points = road.points;
  for (Vector3& p : points) p.y += kRoadLift;
  return {std::move(points), road.closed, kRoadSpacing};
}

float InnerHalfWidth(const RoadDescription& road) { return road.width / 2 + road.kerbWidth + road.vergeWidth; }

engine::SplinePath BuildRoad(PlaceBuilder& builder, const RoadDescription& road, const RoadSurfaces& surfaces,
                             const RoadFooting& footing) {
  engine::SplinePath path = RoadPath(road);
  const PlacePalette& palette = builder.palette;
  CrossSection x{};
  x.half = road.width / 2;
  x.kerbOuter = x.half + road.kerbWidth;
  x.vergeOuter = x.kerbOuter + road.vergeWidth;
  x.barrierOuter = x.vergeOuter + road.barrierThickness;

  const std::vector<PathFrame> near = Decimate(path, 2.5F, 12);
  const std::vector<PathFrame> far = Decimate(path, 7, 40);
  // Pieces of about kPieceLength m; the far model covers the same stretch with its own frames.
  std::size_t start = 0;
  std::size_t farStart = 0;
  while (start + 1 < near.size()) {
    std::size_t end = start + 1;
    while (end + 1 < near.size() && near[end].distance - near[start].distance < kPieceLength) ++end;
    std::size_t farEnd = farStart;
    while (farEnd + 1 < far.size() && far[farEnd].distance < near[end].distance - 1e-3F) ++farEnd;
    // The far stretch must meet the near one's ends: borrow them when the far frames fall between.
    std::vector<PathFrame> farFrames{near[start]};
    for (std::size_t i = farStart + 1; i < farEnd; ++i) {
      if (far[i].distance > near[start].distance && far[i].distance < near[end].distance) farFrames.push_back(far[i]);
    }
    farFrames.push_back(near[end]);

    const Piece n = BuildPiece(road, footing, palette, near, start, end, x, true);
    const Piece f = BuildPiece(road, footing, palette, farFrames, 0, farFrames.size() - 1, x, false);
    builder.Add(surfaces.asphalt, n.asphalt, &f.asphalt);
    builder.Add(surfaces.kerb, n.kerb, &f.kerb);
    builder.Add(surfaces.verge, n.verge, &f.verge);
    builder.Add(surfaces.barrier, n.barrier, &f.barrier);
    builder.AddMeshCollider(n.asphalt, kAsphalt, kRoadTag);
    builder.AddMeshCollider(n.kerb, kAsphalt, kRoadTag);
    builder.AddMeshCollider(n.vergeSolid, road.vergeSurface);
    start = end;
    farStart = farEnd;
  }
  if (road.barriers) {
    for (float side : {-1.0F, 1.0F}) BarrierBlocks(builder, near, side, road, footing, x.vergeOuter);
  }
  return path;
}

namespace {

void SlabSides(MeshData& out, const std::vector<Vector3>& rim, float drop, const engine::Color& color) {
  // Walls from the rim straight down, facing out (the rim runs clockwise seen from above).
  for (std::size_t i = 0; i < rim.size(); ++i) {
    const Vector3 a = rim[i], b = rim[(i + 1) % rim.size()];
    const Vector3 along = glm::normalize(b - a);
    const Vector3 outward = glm::cross(along, engine::kUp);
    const std::uint32_t base = out.vertexCount();
    for (const Vector3& p : {a, b, b - Vector3{0, drop, 0}, a - Vector3{0, drop, 0}}) {
      out.vertices.push_back(p);
      out.normals.push_back(outward);
      out.uv.emplace_back(0, 0);
      out.colors.push_back(color);
    }
    out.indices.insert(out.indices.end(), {base, base + 3, base + 1, base + 1, base + 3, base + 2});
  }
}

/// The top face as a fan from `centre` over a clockwise rim, plus its sides.
MeshData Slab(const Vector3& centre, const std::vector<Vector3>& rim, float drop, float uvMetres, float span = 0) {
  MeshData m;
  const engine::Color white{1, 1, 1, 1};
  const auto vertex = [&](const Vector3& p) {
    m.vertices.push_back(p);
    m.normals.push_back(engine::kUp);
    if (span > 0) {
      m.uv.emplace_back((p.x - centre.x) / span + 0.5F, (p.z - centre.z) / span + 0.5F);
    } else {
      m.uv.emplace_back(p.x / uvMetres, p.z / uvMetres);
    }
    m.colors.push_back(white);
  };
  vertex(centre);
  for (const Vector3& p : rim) vertex(p);
  const auto n = static_cast<std::uint32_t>(rim.size());
  for (std::uint32_t i = 0; i < n; ++i) m.indices.insert(m.indices.end(), {0, 1 + i, 1 + (i + 1) % n});
  SlabSides(m, rim, drop, white);
  return m;
}

void AddSlabToBuilder(PlaceBuilder& builder, int surface, const MeshData& slab) {
  builder.Add(surface, slab);
  builder.AddMeshCollider(slab, kAsphalt, kRoadTag);
}

}  // namespace

void BuildSlab(PlaceBuilder& builder, int surface, const Vector3& centre, const engine::Vector2& size, float yaw,
               float drop, float uvMetres) {
  const engine::Quaternion turn = engine::Euler(0, yaw, 0);
  const float hx = size.x / 2, hz = size.y / 2;
  // Split into tiles of at most 60 m, so the pieces fall into the builder's chunks and cull.
  const int nx = std::max(1, static_cast<int>(std::ceil(size.x / 60))),
            nz = std::max(1, static_cast<int>(std::ceil(size.y / 60)));
  for (int i = 0; i < nx; ++i) {
    for (int k = 0; k < nz; ++k) {
      const float x0 = -hx + size.x * static_cast<float>(i) / static_cast<float>(nx);
      const float x1 = -hx + size.x * static_cast<float>(i + 1) / static_cast<float>(nx);
      const float z0 = -hz + size.y * static_cast<float>(k) / static_cast<float>(nz);
      const float z1 = -hz + size.y * static_cast<float>(k + 1) / static_cast<float>(nz);
      const auto at = [&](float x, float z) { return centre + turn * Vector3{x, 0, z}; };
      MeshData tile =
          Slab(at((x0 + x1) / 2, (z0 + z1) / 2), {at(x0, z0), at(x0, z1), at(x1, z1), at(x1, z0)}, drop, uvMetres);
      AddSlabToBuilder(builder, surface, tile);
    }
  }
}

void BuildDisc(PlaceBuilder& builder, int surface, const Vector3& centre, float radius, float drop, float uvMetres) {
  constexpr int kSides = 48;
  std::vector<Vector3> rim;
  for (int i = 0; i < kSides; ++i) {
    // Clockwise seen from above: angle grows from +z toward +x.
    const float a = static_cast<float>(i) / kSides * 2 * engine::kPi;
    rim.push_back(centre + Vector3{std::sin(a) * radius, 0, std::cos(a) * radius});
  }
  AddSlabToBuilder(builder, surface, Slab(centre, rim, drop, uvMetres, uvMetres > 0 ? 0 : 2 * radius));
}

}  // namespace Scenes::Locations
