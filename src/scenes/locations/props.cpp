#include "scenes/locations/props.h"

#include <cmath>

#include "scenes/locations/prop_shapes.h"

namespace Scenes::Locations::Props {

using engine::MeshData;
using engine::Vector2;

namespace {

engine::Matrix4 Pose(const Vector3& base, float yaw) {
  return glm::translate(engine::Matrix4(1), base) * glm::mat4_cast(engine::Euler(0, yaw, 0));
}

Color Shade(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

const Color kContainerColours[] = {Color::FromHex("#B5432F"), Color::FromHex("#2F5E8C"), Color::FromHex("#3C8C7A"),
                                   Color::FromHex("#D9822B"), Color::FromHex("#E4E0D6"), Color::FromHex("#5B7F3A"),
                                   Color::FromHex("#8C2F3C"), Color::FromHex("#C9A227"), Color::FromHex("#3B4A6B")};

}  // namespace

std::uint32_t Hash(int a, int b, int salt) {
  auto h = static_cast<std::uint32_t>(a) * 73856093U ^ static_cast<std::uint32_t>(b) * 19349663U ^
           static_cast<std::uint32_t>(salt) * 83492791U;
  h ^= h >> 15;
  h *= 2246822519U;
  h ^= h >> 13;
  return h;
}

float Hash01(int a, int b, int salt) { return static_cast<float>(Hash(a, b, salt) & 0xFFFF) / 65535.0F; }

void ContainerStack(PlaceBuild& p, const Vector3& base, float yaw, int levels, float length, std::uint32_t seed) {
  MeshData mesh;
  // The far model drops the faces inside the stack and under it, which only the near model's gaps could show.
  MeshData far;
  for (int level = 0; level < levels; ++level) {
    const Color paint = kContainerColours[Hash(static_cast<int>(seed), level, 7) % std::size(kContainerColours)];
    const float y = kContainerHeight * (static_cast<float>(level) + 0.5F);
    // Each box a hair short of the next so that stacked faces never meet in one plane.
    const Vector3 size{kContainerWidth, kContainerHeight - 0.02F, length};
    Shapes::Box(mesh, {0, y, 0}, size, paint, 0, 2.4F);
    Shapes::Box(far, {0, y, 0}, size, paint, 0, 2.4F,
                level == levels - 1 ? Shapes::BoxCaps::TopOnly : Shapes::BoxCaps::None);
  }
  p.builder.Add(p.surfaces.ribbed, mesh, Pose(base, yaw), &far);
  const float height = kContainerHeight * static_cast<float>(levels);
  p.builder.AddBox(base + Vector3{0, height / 2, 0}, {kContainerWidth, height, length}, yaw, kBarrierSurface);
}

void QuayCrane(PlaceBuild& p, const Vector3& base, float yaw, const Color& paint) {
  constexpr float kSpanX = 18, kSpanZ = 14, kLegHeight = 34, kBoomReach = 62, kBackReach = 26;
  const Color white = Color::FromHex("#E9E6E0");
  const Color dark = Color::FromHex("#2B2E34");
  MeshData mesh;
  for (float x : {-kSpanX / 2, kSpanX / 2}) {
    for (float z : {-kSpanZ / 2, kSpanZ / 2}) {
      Shapes::Box(mesh, {x, kLegHeight / 2, z}, {1.3F, kLegHeight, 1.3F}, paint);
    }
    // The sill beam joining each side's legs near the ground, and the portal beam at the top.
    Shapes::Box(mesh, {x, 1.2F, 0}, {1.5F, 1.6F, kSpanZ + 1.3F}, paint);
    Shapes::Box(mesh, {x, kLegHeight - 1, 0}, {1.6F, 2, kSpanZ + 1.3F}, paint);
    // Diagonal braces.
    Shapes::Strut(mesh, {x, 3, -kSpanZ / 2}, {x, kLegHeight - 3, kSpanZ / 2}, 0.35F, 4, white);
  }
  Shapes::Box(mesh, {0, kLegHeight - 1, -kSpanZ / 2}, {kSpanX + 1.3F, 2, 1.6F}, paint);
  Shapes::Box(mesh, {0, kLegHeight - 1, kSpanZ / 2}, {kSpanX + 1.3F, 2, 1.6F}, paint);
  // The boom runs along +z (the crane's heading) over the water and back over the quay.
  const float boomLength = kBoomReach + kBackReach;
  const float boomCentre = (kBoomReach - kBackReach) / 2;
  for (float x : {-2.2F, 2.2F}) {
    Shapes::Box(mesh, {x, kLegHeight + 2.5F, boomCentre}, {1.1F, 2.2F, boomLength}, white);
  }
  // The machinery house, the driver's cab under the boom, the A-frame and its stays.
  Shapes::Box(mesh, {0, kLegHeight + 5, -kBackReach + 8}, {8, 5, 12}, paint);
  Shapes::Box(mesh, {0, kLegHeight - 0.5F, 6}, {3, 2.6F, 3.4F}, dark);
  Shapes::Strut(mesh, {-3, kLegHeight + 3, -2}, {0, kLegHeight + 18, 0}, 0.6F, 4, paint);
  Shapes::Strut(mesh, {3, kLegHeight + 3, -2}, {0, kLegHeight + 18, 0}, 0.6F, 4, paint);
  Shapes::Strut(mesh, {0, kLegHeight + 18, 0}, {0, kLegHeight + 3.6F, kBoomReach - 4}, 0.25F, 4, white);
  Shapes::Strut(mesh, {0, kLegHeight + 18, 0}, {0, kLegHeight + 3.6F, -kBackReach + 2}, 0.25F, 4, white);
  p.builder.Add(p.surfaces.props, mesh, Pose(base, yaw));
  const engine::Quaternion turn = engine::Euler(0, yaw, 0);
  for (float x : {-kSpanX / 2, kSpanX / 2}) {
    for (float z : {-kSpanZ / 2, kSpanZ / 2}) {
      p.builder.AddBox(base + turn * Vector3{x, kLegHeight / 2, z}, {1.3F, kLegHeight, 1.3F}, yaw, kBarrierSurface);
    }
  }
}

void LampPost(PlaceBuild& p, const Vector3& base, float yaw, float height) {
  const Color steel = Color::FromHex("#5B616B");
  MeshData mesh;
  Shapes::Cylinder(mesh, {0, 0, 0}, 0.3F, 0.5F, 6, Shade(steel, 0.8F));
  Shapes::Cylinder(mesh, {0, 0, 0}, 0.11F, height, 6, steel);
  Shapes::Strut(mesh, {0, height - 0.2F, 0}, {0, height + 0.1F, 1.8F}, 0.07F, 4, steel);
  Shapes::Box(mesh, {0, height + 0.05F, 2.1F}, {0.36F, 0.16F, 0.8F}, Shade(steel, 0.7F));
  p.builder.Add(p.surfaces.props, mesh, Pose(base, yaw));
  MeshData lamp;
  Shapes::Box(lamp, {0, height - 0.05F, 2.1F}, {0.3F, 0.06F, 0.7F}, {1, 1, 1, 1});
  p.builder.Add(p.surfaces.glow, lamp, Pose(base, yaw));
  // The lamp's light on the ground under its head.
  LightPool(p.builder, p.surfaces, Vector3(Pose(base, yaw) * engine::Vector4{0, 0, 2.1F, 1}), height * 0.6F);
  p.builder.AddBox(base + Vector3{0, height / 2, 0}, {0.35F, height, 0.35F}, yaw, kBarrierSurface);
}

void Shed(PlaceBuild& p, const Vector3& base, const Vector2& size, float height, float yaw, const Color& walls) {
  MeshData ribs;
  Shapes::Box(ribs, {0, height / 2, 0}, {size.x, height, size.y}, walls, 0, 2.4F);
  p.builder.Add(p.surfaces.ribbed, ribs, Pose(base, yaw));
  MeshData roof;
  const Color grey = Color::FromHex("#6C6F75");
  Shapes::Box(roof, {0, height + 0.3F, 0}, {size.x + 0.8F, 0.6F, size.y + 0.8F}, grey);
  // Roller doors along the long side that faces the road.
  for (float x = -size.x / 2 + 6; x < size.x / 2 - 4; x += 10) {
    Shapes::Box(roof, {x, 2.6F, -size.y / 2 - 0.06F}, {5, 5.2F, 0.1F}, Color::FromHex("#8D9096"));
  }
  p.builder.Add(p.surfaces.props, roof, Pose(base, yaw));
  p.builder.AddBox(base + Vector3{0, height / 2, 0}, {size.x, height, size.y}, yaw, kBarrierSurface);
}

void Pine(PlaceBuild& p, const Vector3& base, float height, std::uint32_t seed) {
  const float tone = 0.82F + 0.3F * static_cast<float>(seed % 100) / 100.0F;
  const Color needles = Shade(Color::FromHex("#2F5A34"), tone);
  const Color trunk = Color::FromHex("#4A3626");
  MeshData near;
  Shapes::Cylinder(near, {0, 0, 0}, 0.22F * height / 12, height * 0.3F, 4, trunk);
  Shapes::Cone(near, {0, height * 0.18F, 0}, height * 0.26F, height * 0.52F, 6, needles);
  Shapes::Cone(near, {0, height * 0.48F, 0}, height * 0.18F, height * 0.52F, 6, Shade(needles, 1.12F));
  MeshData far;
  Shapes::Cone(far, {0, 0, 0}, height * 0.24F, height, 4, needles);
  const float yaw = static_cast<float>(seed % 360);
  p.builder.Add(p.surfaces.foliage, near, Pose(base, yaw), &far);
}

void Mesa(PlaceBuild& p, const Vector3& base, float radius, float height, std::uint32_t seed) {
  const Color layers[] = {Color::FromHex("#B4623C"), Color::FromHex("#C97E50"), Color::FromHex("#A3523A"),
                          Color::FromHex("#D39466")};
  constexpr int kSides = 11;
  // Each tier a little narrower than the one below; its outline wobbles by the hash.
  const int tiers = 3 + static_cast<int>(seed % 2);
  MeshData mesh;
  float y = -2;
  for (int t = 0; t < tiers; ++t) {
    std::vector<Vector2> outline;
    const float r = radius * (1 - 0.12F * static_cast<float>(t));
    for (int i = 0; i < kSides; ++i) {
      const float a = static_cast<float>(i) / kSides * 2 * engine::kPi;
      const float wobble = 0.75F + 0.4F * Hash01(static_cast<int>(seed), i, t);
      outline.emplace_back(std::sin(a) * r * wobble, std::cos(a) * r * wobble);
    }
    const float top = (t == 0 ? 0 : y) + height / static_cast<float>(tiers) * (t == 0 ? 1.2F : 0.9F);
    Shapes::Prism(mesh, outline, y, top, layers[(seed + static_cast<std::uint32_t>(t)) % std::size(layers)]);
    y = top;
  }
  // A talus of fallen rock at the foot.
  std::vector<Vector2> apron;
  for (int i = 0; i < kSides; ++i) {
    const float a = (static_cast<float>(i) + 0.5F) / kSides * 2 * engine::kPi;
    apron.emplace_back(std::sin(a) * radius * 1.25F, std::cos(a) * radius * 1.25F);
  }
  Shapes::Prism(mesh, apron, -2, height * 0.08F, Color::FromHex("#C48A5E"));
  p.builder.Add(p.surfaces.rock, mesh, Pose(base, static_cast<float>(seed % 360)));
}

void TelegraphPole(PlaceBuild& p, const Vector3& base, float yaw) {
  const Color wood = Color::FromHex("#6B4F36");
  MeshData mesh;
  Shapes::Cylinder(mesh, {0, 0, 0}, 0.14F, 8.5F, 5, wood);
  Shapes::Box(mesh, {0, 7.9F, 0}, {2.2F, 0.14F, 0.14F}, Shade(wood, 0.85F));
  for (float x : {-0.9F, 0.0F, 0.9F})
    Shapes::Box(mesh, {x, 8.05F, 0}, {0.08F, 0.16F, 0.08F}, Color::FromHex("#D8D4C8"));
  p.builder.Add(p.surfaces.props, mesh, Pose(base, yaw));
  p.builder.AddBox(base + Vector3{0, 4.25F, 0}, {0.3F, 8.5F, 0.3F}, yaw, kBarrierSurface);
}

void TrafficCone(PlaceBuild& p, const Vector3& base) {
  MeshData mesh;
  const Color orange = Color::FromHex("#FF5A1F");
  Shapes::Box(mesh, {0, 0.02F, 0}, {0.42F, 0.04F, 0.42F}, orange);
  Shapes::Cone(mesh, {0, 0.04F, 0}, 0.17F, 0.68F, 8, orange);
  Shapes::Cylinder(mesh, {0, 0.3F, 0}, 0.105F, 0.1F, 8, Color::FromHex("#F2F2F2"));
  p.builder.Add(p.surfaces.props, mesh, Pose(base, 0));
}

void TyreStack(PlaceBuild& p, const Vector3& base, int tyres) {
  MeshData mesh;
  for (int i = 0; i < tyres; ++i) {
    const float y = 0.27F * static_cast<float>(i);
    Shapes::Cylinder(mesh, {0, y, 0}, 0.34F, 0.26F, 10, Color::FromHex("#1E1F22"));
  }
  p.builder.Add(p.surfaces.props, mesh, Pose(base, 0));
  const float height = 0.27F * static_cast<float>(tyres);
  p.builder.AddBox(base + Vector3{0, height / 2, 0}, {0.68F, height, 0.68F}, 0, kBarrierSurface);
}

void Billboard(PlaceBuild& p, const Vector3& base, float yaw, const Color& face, const Color& accent) {
  MeshData mesh;
  const Color steel = Color::FromHex("#4B5058");
  for (float x : {-3.5F, 3.5F}) Shapes::Box(mesh, {x, 3, 0.3F}, {0.3F, 6, 0.3F}, steel);
  Shapes::Box(mesh, {0, 6.5F, 0}, {10, 4, 0.25F}, face);
  Shapes::Box(mesh, {0, 5.2F, -0.14F}, {10, 1.1F, 0.04F}, accent);
  p.builder.Add(p.surfaces.props, mesh, Pose(base, yaw));
  p.builder.AddBox(base + Vector3{0, 3, 0.3F}, {8, 6, 0.4F}, yaw, kBarrierSurface);
}

}  // namespace Scenes::Locations::Props
