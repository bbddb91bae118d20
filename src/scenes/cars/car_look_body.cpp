#include "scenes/cars/car_look_body.h"

#include <algorithm>
#include <cmath>

#include "engine/render/mesh_builder.h"

namespace CarLook {

using engine::Color;
using engine::kWhite;
using engine::Matrix4;
using engine::MeshBuilder;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kArchClearance = 0.05F;  // m between the tyre and the arch's edge
constexpr float kFaceOffset = 0.004F;    // m that lamps and grille stand proud of the nose and tail faces

const Matrix4 kMirrorX = glm::scale(Matrix4{1}, Vector3{-1, 1, 1});

/// What the body is built from at one station along its length.
struct Station {
  float z;
  float halfWidth, bottom, belt, deck;  // m; heights above the road
  float archY;                          // m above the road below which the side is cut away, or −1
};

struct Shape {
  const CarLookDescription& look;
  float comHeight;
  float nose, tail;

  Station At(float z) const {
    const BodyShape& b = look.body;
    Station s{z, Sample(b.plan, z), Sample(b.bottom, z), Sample(b.belt, z), Sample(b.deck, z), -1};
    const float r = ArchRadius(look);
    for (float axle : {look.rig.frontAxle, -look.rig.rearAxle}) {
      const float dz = z - axle;
      if (std::fabs(dz) <= r) s.archY = std::max(s.archY, look.rig.wheelRadius + std::sqrt(r * r - dz * dz));
    }
    return s;
  }
  /// A section point (u, v) at a station, in the rig's axes.
  Vector3 Point(const Station& s, const Vector2& uv) const {
    const float y = uv.y <= 1 ? s.bottom + uv.y * (s.belt - s.bottom) : s.belt + (uv.y - 1) * (s.deck - s.belt);
    return {uv.x * s.halfWidth, y - comHeight, s.z};
  }
};

/// Stations from the nose to the tail: evenly spaced, every authored point, and close rings round each arch so that
/// its edge reads as a curve with a clean vertical cut at each end.
std::vector<float> Stations(const Shape& shape, bool far) {
  const CarLookDescription& look = shape.look;
  std::vector<float> zs;
  const float step = far ? 0.6F : 0.17F;
  for (float z = shape.nose; z > shape.tail; z -= step) zs.push_back(z);
  zs.push_back(shape.tail);
  for (const auto* points : {&look.body.plan, &look.body.bottom, &look.body.belt, &look.body.deck}) {
    for (const Vector2& p : *points) {
      if (p.x < shape.nose && p.x > shape.tail) zs.push_back(p.x);
    }
  }
  const float r = ArchRadius(look);
  const int archSteps = far ? 3 : 9;
  for (float axle : {look.rig.frontAxle, -look.rig.rearAxle}) {
    // Drop the even stations inside the arch: the arch's own rings replace them.
    std::erase_if(zs, [&](float z) { return std::fabs(z - axle) < r + 0.03F; });
    for (int k = 0; k <= archSteps; ++k) zs.push_back(axle + r * std::cos(engine::kPi * k / archSteps));
    zs.push_back(axle + r + 0.003F);
    zs.push_back(axle - r - 0.003F);
  }
  std::sort(zs.begin(), zs.end(), std::greater<>());
  zs.erase(std::unique(zs.begin(), zs.end(), [](float a, float b) { return std::fabs(a - b) < 0.002F; }), zs.end());
  return zs;
}

Color Shade(float v) {
  // Lower panels sit in the body's own shade: a gentle darkening toward the sills.
  const float k = 0.6F + 0.4F * engine::Clamp01(v * 1.1F);
  return {k, k, k, 1};
}

/// The right half of the lower body with its nose and tail faces.
void LowerBody(const Shape& shape, bool far, MeshBuilder& half) {
  const CarLookDescription& look = shape.look;
  // The stand-in keeps every other point of the section: its outline, not its curves.
  std::vector<Vector2> section = look.body.section;
  if (far && section.size() > 6) {
    std::vector<Vector2> coarse = {section[0], section[1]};
    for (std::size_t k = 3; k + 1 < section.size(); k += 2) coarse.push_back(section[k]);
    coarse.push_back(section.back());
    section = coarse;
  }
  const float wallX = WellInnerX(look);
  const std::vector<float> zs = Stations(shape, far);

  // Each ring: the section's first point, the well's inner wall (two points either side of wallX on the first
  // segment), then the rest of the section.
  std::vector<std::vector<Vector3>> rows;
  std::vector<std::vector<bool>> clamped;
  std::vector<float> vOf;  // the section v of each ring point
  for (float z : zs) {
    const Station s = shape.At(z);
    std::vector<Vector3> row;
    std::vector<bool> cut;
    vOf.clear();
    auto add = [&](Vector3 p, float v, bool mayCut) {
      bool isCut = false;
      if (mayCut && s.archY > 0 && v <= 1.0F && p.y + shape.comHeight < s.archY) {
        p.y = s.archY - shape.comHeight;
        isCut = true;
      }
      row.push_back(p);
      cut.push_back(isCut);
      vOf.push_back(v);
    };
    const Vector3 first = shape.Point(s, section[0]);
    const Vector3 second = shape.Point(s, section[1]);
    const float span = std::max(second.x - first.x, 1e-3F);
    const float t = engine::Clamp((wallX - first.x) / span, 0.3F, 0.97F);
    add(first, section[0].y, false);
    add(glm::mix(first, second, t - 0.01F), glm::mix(section[0].y, section[1].y, t), false);
    add(glm::mix(first, second, t), glm::mix(section[0].y, section[1].y, t), true);
    for (std::size_t k = 1; k < section.size(); ++k) add(shape.Point(s, section[k]), section[k].y, true);
    rows.push_back(std::move(row));
    clamped.push_back(std::move(cut));
  }

  const BodyShape& body = look.body;
  auto inBumper = [&](float z) { return z > shape.nose - body.frontBumper || z < shape.tail + body.rearBumper; };
  auto subMeshOf = [&](int r, int c) {
    const bool allCut = clamped[r][c] && clamped[r][c + 1] && clamped[r + 1][c] && clamped[r + 1][c + 1];
    if (c == 1 || allCut) return static_cast<int>(kWell);
    const bool band = vOf[c] >= body.bumperBand.x && vOf[c + 1] <= body.bumperBand.y;
    if (!body.paintedBumpers && band && inBumper(zs[r]) && inBumper(zs[r + 1])) return static_cast<int>(kTrim);
    return static_cast<int>(kPaint);
  };
  auto colorOf = [&](int, int c) { return Shade(vOf[c]); };
  half.Grid(rows, false, false, subMeshOf, colorOf);

  // Flat nose and tail faces: a fan from the middle of the end rings.
  for (int end = 0; end < 2; ++end) {
    const auto& ring = end == 0 ? rows.front() : rows.back();
    const Vector3 outward{0, 0, end == 0 ? 1.0F : -1.0F};
    Vector3 middle{0, (ring.front().y + ring.back().y) / 2, ring.front().z};
    for (std::size_t k = 0; k + 1 < ring.size(); ++k) {
      const bool bumper = !body.paintedBumpers && vOf[k] >= body.bumperBand.x && vOf[k + 1] <= body.bumperBand.y;
      half.TriangleFacing(bumper ? kTrim : kPaint, middle, ring[k], ring[k + 1], outward, Shade(1));
    }
  }
}

/// The right half of the glasshouse: foot inside the body, side glass between pillars, the roof rail, the roof,
/// windscreen and rear glass.
void Cabin(const Shape& shape, bool far, MeshBuilder& half) {
  const CarLookDescription& look = shape.look;
  const CabinShape& cabin = look.cabin;
  if (cabin.roof.size() < 2) return;
  float front = cabin.roof.front().x, rear = cabin.roof.back().x;
  if (front < rear) std::swap(front, rear);
  std::vector<float> zs;
  const float step = far ? 0.5F : 0.12F;
  for (float z = front; z > rear; z -= step) zs.push_back(z);
  zs.push_back(rear);
  for (const Vector2& p : cabin.roof) zs.push_back(p.x);
  zs.push_back(cabin.windscreenTop);
  zs.push_back(cabin.rearGlassTop);
  for (const Vector2& g : cabin.sideGlass) {
    zs.push_back(g.x);
    zs.push_back(g.y);
  }
  std::erase_if(zs, [&](float z) { return z > front || z < rear; });
  std::sort(zs.begin(), zs.end(), std::greater<>());
  zs.erase(std::unique(zs.begin(), zs.end(), [](float a, float b) { return std::fabs(a - b) < 0.004F; }), zs.end());

  std::vector<std::vector<Vector3>> rows;
  for (float z : zs) {
    const Station s = shape.At(z);
    const float foot = s.belt - 0.03F;
    const float roof = std::max(Sample(cabin.roof, z), s.belt);
    const float crown = std::min(0.035F, (roof - s.belt) * 0.3F);
    const float edge = roof - crown;
    const float w = std::max(s.halfWidth - cabin.inset, 0.1F);
    const float wt = w * cabin.tumblehome;
    const float c = shape.comHeight;
    rows.push_back({{w, foot - c, z},
                    {glm::mix(w, wt, 0.9F), s.belt + 0.9F * (edge - s.belt) - c, z},
                    {wt * 0.93F, edge + 0.4F * crown - c, z},
                    {wt * 0.5F, roof - 0.2F * crown - c, z},
                    {0, roof - c, z}});
  }
  const int pillar = cabin.blackPillars ? kTrim : kPaint;
  auto subMeshOf = [&](int r, int c) {
    const float z = (zs[r] + zs[r + 1]) / 2;
    if (c == 0) {
      for (const Vector2& g : cabin.sideGlass) {
        if (z < std::max(g.x, g.y) && z > std::min(g.x, g.y)) return static_cast<int>(kGlass);
      }
      return pillar;
    }
    if (c == 1) return static_cast<int>(kPaint);
    if (z > cabin.windscreenTop || z < cabin.rearGlassTop) return static_cast<int>(kGlass);
    return static_cast<int>(kPaint);
  };
  half.Grid(rows, false, false, subMeshOf);
}

void Mirror(const Shape& shape, MeshBuilder& half) {
  const CarLookDescription& look = shape.look;
  if (look.cabin.roof.empty()) return;
  const float z = std::max(look.cabin.roof.front().x, look.cabin.roof.back().x) - look.mirrorZ;
  const Station s = shape.At(z);
  const float y = s.belt + 0.1F - shape.comHeight;
  const float x = s.halfWidth - look.cabin.inset * 0.5F;
  half.Box(kTrim, glm::translate(Matrix4{1}, Vector3{x + 0.04F, y - 0.04F, z}), {0.12F, 0.025F, 0.05F});
  const Matrix4 housing = glm::translate(Matrix4{1}, Vector3{x + 0.12F, y, z});
  half.Box(kPaint, housing, {0.1F, 0.085F, 0.12F});
  half.QuadFacing(kChrome, {x + 0.08F, y - 0.035F, z - 0.0605F}, {x + 0.16F, y - 0.035F, z - 0.0605F},
                  {x + 0.16F, y + 0.035F, z - 0.0605F}, {x + 0.08F, y + 0.035F, z - 0.0605F}, {0, 0, -1});
}

/// A rectangle in the plane of the nose (front) or tail face.
void FaceQuad(MeshBuilder& half, int subMesh, float z, float dir, Vector2 x, Vector2 y, float comHeight) {
  const float zz = z + dir * kFaceOffset;
  half.QuadFacing(subMesh, {x.x, y.x - comHeight, zz}, {x.y, y.x - comHeight, zz}, {x.y, y.y - comHeight, zz},
                  {x.x, y.y - comHeight, zz}, {0, 0, dir});
}

void Lamps(const Shape& shape, MeshBuilder& half) {
  const CarLookDescription& look = shape.look;
  for (const FaceRect& lamp : look.headLamps) {
    FaceQuad(half, kHeadLamp, shape.nose, 1, lamp.x, lamp.y, shape.comHeight);
  }
  for (const FaceRect& lamp : look.tailLamps) {
    FaceQuad(half, kBrakeLamp, shape.tail, -1, lamp.x, lamp.y, shape.comHeight);
  }
  const FaceRect& g = look.grille;
  if (g.x.y > g.x.x && g.y.y > g.y.x) {
    FaceQuad(half, kWell, shape.nose, 1, g.x, g.y, shape.comHeight);
    // Two bright slats across the opening.
    for (float k : {0.33F, 0.66F}) {
      const float y = glm::mix(g.y.x, g.y.y, k);
      const float zz = shape.nose + 2 * kFaceOffset;
      half.QuadFacing(kChrome, {g.x.x, y - 0.008F - shape.comHeight, zz}, {g.x.y, y - 0.008F - shape.comHeight, zz},
                      {g.x.y, y + 0.008F - shape.comHeight, zz}, {g.x.x, y + 0.008F - shape.comHeight, zz}, {0, 0, 1});
    }
  }
}

/// Tail pipes: a bright tube with a dark throat, reaching a little past the tail.
void Exhausts(const Shape& shape, MeshBuilder& half) {
  const ExhaustLayout& e = shape.look.exhaust;
  std::vector<float> xs;
  if (e.count == 4) {
    xs = {e.x, e.x - e.spacing};
  } else {
    xs = {e.x};
  }
  const float r = e.radius;
  for (float x : xs) {
    // The revolve axis (x) runs backwards out of the tail.
    Matrix4 m{1};
    m[0] = {0, 0, -1, 0};
    m[1] = {0, 1, 0, 0};
    m[2] = {1, 0, 0, 0};
    m[3] = {x, e.y - shape.comHeight, shape.tail + 0.15F, 1};
    half.Revolve(kChrome, {{0, r}, {0.19F, r}, {0.19F, r * 0.8F}}, 12, false, kWhite, m);
    half.Revolve(kWell, {{0.19F, r * 0.8F}, {0.1F, r * 0.8F}, {0.1F, 0.001F}}, 12, false, kWhite, m);
  }
}

void Wing(const Shape& shape, MeshBuilder& half) {
  const WingLayout& w = shape.look.wing;
  if (!w.present) return;
  const float c = shape.comHeight;
  const Station s = shape.At(w.z);
  const float deck = s.deck - 0.06F;
  const float standHeight = w.height - deck;
  half.Box(kTrim, glm::translate(Matrix4{1}, Vector3{w.stand, deck + standHeight / 2 - c, w.z - 0.02F}),
           {0.03F, standHeight, w.chord * 0.55F});
  const Matrix4 blade = glm::rotate(glm::translate(Matrix4{1}, Vector3{w.span / 2, w.height + 0.015F - c, w.z}),
                                    glm::radians(-7.0F), Vector3{1, 0, 0});
  half.Box(kPaint, blade, {w.span, 0.035F, w.chord});
  half.Box(kTrim, glm::translate(Matrix4{1}, Vector3{w.span + 0.008F, w.height + 0.02F - c, w.z}),
           {0.016F, 0.14F, w.chord * 1.1F});
}

void Lip(const Shape& shape, MeshBuilder& half) {
  if (!shape.look.frontLip) return;
  const float z = shape.nose - 0.11F;
  const Station s = shape.At(z);
  const float width = shape.At(shape.nose).halfWidth * 0.96F;
  half.Box(kTrim, glm::translate(Matrix4{1}, Vector3{width / 2, s.bottom + 0.012F - shape.comHeight, z}),
           {width, 0.024F, 0.26F});
}

}  // namespace

float Sample(const std::vector<Vector2>& points, float z) {
  if (points.empty()) return 0;
  std::vector<Vector2> sorted = points;
  std::sort(sorted.begin(), sorted.end(), [](const Vector2& a, const Vector2& b) { return a.x < b.x; });
  if (z <= sorted.front().x) return sorted.front().y;
  if (z >= sorted.back().x) return sorted.back().y;
  for (std::size_t i = 0; i + 1 < sorted.size(); ++i) {
    if (z <= sorted[i + 1].x) {
      const float span = sorted[i + 1].x - sorted[i].x;
      const float t = span > 0 ? (z - sorted[i].x) / span : 0;
      return glm::mix(sorted[i].y, sorted[i + 1].y, t);
    }
  }
  return sorted.back().y;
}

float NoseZ(const CarLookDescription& look) {
  float z = -1e9F;
  for (const Vector2& p : look.body.plan) z = std::max(z, p.x);
  return z;
}

float TailZ(const CarLookDescription& look) {
  float z = 1e9F;
  for (const Vector2& p : look.body.plan) z = std::min(z, p.x);
  return z;
}

float ArchRadius(const CarLookDescription& look) { return look.rig.wheelRadius + kArchClearance; }

float WellInnerX(const CarLookDescription& look) { return look.rig.track / 2 - look.wheelWidth / 2 - 0.05F; }

std::shared_ptr<engine::Mesh> BuildBody(const CarLookDescription& look, bool far) {
  const Shape shape{look, look.rig.comHeight, NoseZ(look), TailZ(look)};
  MeshBuilder half(kBodySlotCount);
  if (look.body.section.size() >= 3 && look.body.plan.size() >= 2) {
    LowerBody(shape, far, half);
    Cabin(shape, far, half);
    Lamps(shape, half);
    Wing(shape, half);
    if (!far) {
      Mirror(shape, half);
      Lip(shape, half);
      if (look.exhaust.count > 1) Exhausts(shape, half);
    }
  }
  MeshBuilder whole(kBodySlotCount);
  whole.Append(half);
  whole.Append(half, kMirrorX);
  // A single tail pipe sits on one side only.
  if (!far && look.exhaust.count == 1) Exhausts(shape, whole);
  return whole.Build(far ? "Body (far)" : "Body", 35);
}

}  // namespace CarLook
