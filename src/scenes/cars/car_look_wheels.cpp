#include "scenes/cars/car_look_wheels.h"

#include <cmath>

#include "cars/model/visual_wheels_entities_holder.h"
#include "engine/assets/assets.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_library.h"

namespace CarLook {

using engine::Color;
using engine::kWhite;
using engine::Matrix4;
using engine::MeshBuilder;
using engine::Vector2;
using engine::Vector3;

namespace {

// The rim's proportions for the reference tyre, m.
constexpr float kRimRadius = 0.235F;  // outer edge of the lip
constexpr float kFaceX = 0.1F;        // the lip's outer face
constexpr float kBackX = -0.09F;      // the barrel's inner end
constexpr float kHubRadius = 0.062F;
constexpr int kSegments = 16;

/// A point at radius r and angle a (radians) round the x axis, at x.
Vector3 Polar(float x, float r, float a) { return {x, r * std::cos(a), r * std::sin(a)}; }

/// How far behind the lip the face sits at radius r: the dish slopes from the hub to the lip.
float FaceX(const WheelDesign& d, float r) {
  const float t = engine::Clamp01((r - kHubRadius) / (kRimRadius - d.lipWidth - kHubRadius));
  // Just behind the lip's face where the spokes meet it, so the two never share a plane.
  return kFaceX - 0.004F - d.dish * (1 - t * t);
}

void Spoke(MeshBuilder& b, const WheelDesign& d, float angle, float twistSign) {
  const float pitch = 2 * engine::kPi / static_cast<float>(d.spokes);
  const float r0 = kHubRadius * 0.85F, r1 = kRimRadius - d.lipWidth + 0.003F;
  constexpr int kSteps = 2;
  std::vector<std::vector<Vector3>> front(kSteps + 1), back(kSteps + 1);
  for (int i = 0; i <= kSteps; ++i) {
    const float t = static_cast<float>(i) / kSteps;
    const float r = glm::mix(r0, r1, t);
    const float half = glm::mix(d.spokeWidth.x, d.spokeWidth.y, t) * pitch * 0.5F * (r0 / r + (1 - r0 / r) * 0.6F);
    const float a = angle + twistSign * d.twist * engine::kDeg2Rad * t;
    const float x = FaceX(d, r);
    front[i] = {Polar(x, r, a - half), Polar(x, r, a + half)};
    back[i] = {Polar(x - d.spokeDepth, r, a - half), Polar(x - d.spokeDepth, r, a + half)};
  }
  for (int i = 0; i < kSteps; ++i) {
    const Vector3 mid = Polar(0, 1, angle);
    b.QuadFacing(0, front[i][0], front[i + 1][0], front[i + 1][1], front[i][1], {1, 0, 0});
    const Vector3 side = glm::normalize(glm::cross(Vector3{1, 0, 0}, mid));
    b.QuadFacing(0, front[i][0], front[i + 1][0], back[i + 1][0], back[i][0], -side);
    b.QuadFacing(0, front[i][1], front[i + 1][1], back[i + 1][1], back[i][1], side);
  }
}

std::shared_ptr<engine::Mesh> Finish(MeshBuilder& b, const std::string& name) { return b.Build(name, 40); }

}  // namespace

std::shared_ptr<engine::Mesh> BuildTyre() {
  MeshBuilder b(2);
  // Sidewall to tread to sidewall, bulging a little; the rim's barrel closes the inside.
  const std::vector<Vector2> profile = {
      {-0.105F, kRimRadius - 0.01F}, {-0.113F, 0.28F}, {-0.104F, 0.318F}, {-0.08F, kReferenceRadius},
      {0.08F, kReferenceRadius},     {0.104F, 0.318F}, {0.113F, 0.28F},   {0.105F, kRimRadius - 0.01F}};
  b.Revolve(0, profile, 20, false, kWhite);
  // A dark back plate so nothing shows through the spokes.
  b.Revolve(1, {{-0.04F, kRimRadius}, {-0.04F, 0.001F}}, 12);
  return b.Build("Wheels/Tyre", 50);
}

std::shared_ptr<engine::Mesh> BuildRimPrimary(const WheelDesign& d) {
  MeshBuilder b(1);
  const float pitch = 2 * engine::kPi / static_cast<float>(std::max(d.spokes, 1));
  for (int k = 0; k < d.spokes; ++k) {
    Spoke(b, d, pitch * static_cast<float>(k), 1);
    if (d.crossed) Spoke(b, d, pitch * (static_cast<float>(k) + 0.5F), -1);
  }
  // The hub: a low dome over the spokes' feet.
  const float x = FaceX(d, kHubRadius);
  b.Revolve(0,
            {{x - 0.03F, kHubRadius}, {x + 0.004F, kHubRadius}, {x + 0.01F, kHubRadius * 0.7F}, {x + 0.012F, 0.001F}},
            kSegments);
  return Finish(b, d.id + "/Primary");
}

std::shared_ptr<engine::Mesh> BuildRimSecondary(const WheelDesign& d) {
  MeshBuilder b(1);
  const float inner = kRimRadius - d.lipWidth;
  // Lip face, its rounded outer edge, then the barrel seen through the spokes, facing the axle.
  b.Revolve(0,
            {{kFaceX - 0.012F, kRimRadius + 0.004F},
             {kFaceX, kRimRadius},
             {kFaceX + 0.004F, kRimRadius - 0.006F},
             {kFaceX + 0.004F, inner + 0.004F},
             {kFaceX, inner}},
            kSegments);
  b.Revolve(0, {{kFaceX, inner}, {kBackX, inner - 0.01F}}, kSegments);
  return Finish(b, d.id + "/Secondary");
}

std::shared_ptr<engine::Mesh> BuildRimScrews(const WheelDesign& d) {
  MeshBuilder b(1);
  const float x = FaceX(d, kHubRadius) + 0.004F;
  for (int k = 0; k < d.bolts; ++k) {
    const float a = 2 * engine::kPi * static_cast<float>(k) / static_cast<float>(d.bolts);
    const Vector3 at = Polar(x, kHubRadius * 0.62F, a);
    b.Revolve(0, {{0, 0.011F}, {0.016F, 0.011F}, {0.018F, 0.001F}}, 5, false, kWhite, glm::translate(Matrix4{1}, at));
  }
  // Centre cap.
  b.Revolve(0, {{x, 0.022F}, {x + 0.012F, 0.02F}, {x + 0.016F, 0.001F}}, 8);
  return Finish(b, d.id + "/Screws");
}

void RegisterWheelMeshes() {
  engine::MeshLibrary::Register(kTyreMesh, [] { return BuildTyre(); });
  const WheelDesigns& designs = engine::Assets::Load<WheelDesigns>("Cars/Wheels");
  for (const Car::Management::VisualWheelEntity* wheel :
       Car::Management::VisualWheelsEntitiesHolder::Instance().GetAllVisualWheelsEntities()) {
    const WheelDesign* design = nullptr;
    for (const WheelDesign& d : designs.designs) {
      if (d.id == wheel->ID()) design = &d;
    }
    if (!design) throw engine::ContentError("Cars/Wheels", "no design for the wheel model " + wheel->ID());
    const auto& parts = wheel->Parts().meshParts;
    const WheelDesign copy = *design;
    engine::MeshLibrary::Register(parts.primaryMesh, [copy] { return BuildRimPrimary(copy); });
    engine::MeshLibrary::Register(parts.secondaryMesh, [copy] { return BuildRimSecondary(copy); });
    engine::MeshLibrary::Register(parts.screwsMesh, [copy] { return BuildRimScrews(copy); });
  }
}

}  // namespace CarLook
