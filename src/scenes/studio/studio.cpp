#include "scenes/studio/studio.h"

#include <cmath>
#include <memory>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/render_settings.h"
#include "engine/scene/application.h"

namespace Scenes {
namespace {

using engine::Color;
using engine::Vector3;

constexpr float kTurntableRadius = 3.2F;  // m
constexpr float kTurntableHeight = 0.1F;  // m
constexpr float kRoomHalfWidth = 11;      // m
constexpr float kCeiling = 5.2F;          // m
constexpr float kReflection = 0.9F;       // share of a lamp's glow the floor gives back
constexpr float kFloorOpacity = 0.74F;    // how much of what lies below the floor's finish hides

std::shared_ptr<engine::Material> Paint(const char* hex, float smoothness, float metallic = 0, float reflection = 0) {
  auto m = std::make_shared<engine::Material>("Standard");
  m->SetColor(Color::FromHex(hex));
  m->SetFloat("_Smoothness", smoothness);
  m->SetFloat("_Metallic", metallic);
  m->SetFloat("_Multiply", reflection);
  return m;
}

std::shared_ptr<engine::Material> Glow(const Color& color, float intensity) {
  auto m = std::make_shared<engine::Material>("Emissive");
  m->SetColor(color);
  m->SetColor("_EmissionColor", Color{color.r * intensity, color.g * intensity, color.b * intensity, 1});
  return m;
}

engine::GameObject& Shape(engine::Scene& scene, const char* name, std::shared_ptr<engine::Mesh> mesh,
                          std::shared_ptr<engine::Material> material, const Vector3& position,
                          const Vector3& euler = Vector3{0}, engine::Transform* parent = nullptr) {
  engine::GameObject& go = scene.CreateGameObject(name, parent);
  go.AddComponent<engine::MeshFilter>().SetSharedMesh(std::move(mesh));
  go.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::move(material));
  go.transform().SetLocalPosition(position);
  go.transform().SetLocalRotation(engine::Euler(euler.x, euler.y, euler.z));
  return go;
}

/// A light source: it casts no shadow of its own, and the glossy floor shows it as a dimmer copy mirrored below
/// the floor, seen through the floor's finish.
void Lamp(engine::GameObject& go) {
  auto* renderer = go.GetComponent<engine::MeshRenderer>();
  renderer->shadowCastingMode = engine::ShadowCastingMode::Off;
  const Vector3 p = go.transform().position();
  auto dim = std::make_shared<engine::Material>(*renderer->sharedMaterial());
  const Color glow = dim->GetColor("_EmissionColor");
  dim->SetColor("_EmissionColor", Color{glow.r * kReflection, glow.g * kReflection, glow.b * kReflection, 1});
  engine::GameObject& copy = go.scene()->CreateGameObject(go.name() + " Reflection");
  copy.AddComponent<engine::MeshFilter>().SetSharedMesh(go.GetComponent<engine::MeshFilter>()->sharedMesh());
  auto& r = copy.AddComponent<engine::MeshRenderer>();
  r.SetSharedMaterial(dim);
  r.shadowCastingMode = engine::ShadowCastingMode::Off;
  const Vector3 e = go.transform().eulerAngles();
  copy.transform().SetPosition({p.x, -p.y, p.z});
  copy.transform().SetRotation(engine::Euler(-e.x, e.y, -e.z));
}

void Lighting(engine::Scene& scene) {
  engine::RenderSettings& look = engine::RenderSettings::Of(scene);
  // The sky is what glossy paint mirrors, hidden behind the room's ceiling: a soft grey overhead and a dimmer band
  // round the horizon, so that a dark car shows its shape in its sheen instead of vanishing into the dark room.
  look.skyTop = Color::FromHex("#687084");
  look.skyHorizon = Color::FromHex("#3A404E");
  look.skyGround = Color::FromHex("#050608");
  look.sunDiscSize = 0;
  look.ambientSky = Color::FromHex("#3A4152");
  look.ambientGround = Color::FromHex("#14161C");
  look.ambientIntensity = 0.55F;
  look.fogColor = Color::FromHex("#07080B");
  look.fogStartDistance = 14;
  look.fogEndDistance = 40;

  // One strong key light from above the camera's shoulder; the strips and the floor's reflection do the rest.
  engine::GameObject& key = scene.CreateGameObject("Key Light");
  key.transform().SetRotation(engine::Euler(52, -35, 0));
  auto& light = key.AddComponent<engine::Light>();
  light.color = Color::FromHex("#F4F6FF");
  light.intensity = 1.55F;
  light.shadowStrength = 0.85F;
}

void Room(engine::Scene& scene) {
  // The floor is a dark lacquer over the lamps' mirrored copies, which is what makes it read as glossy.
  auto lacquer = std::make_shared<engine::Material>("Glass");
  lacquer->SetColor(Color::FromHex("#0B0C10").WithAlpha(kFloorOpacity));
  lacquer->SetFloat("_Smoothness", 0.95F);
  lacquer->SetFloat("_Multiply", 0.4F);
  Shape(scene, "Floor", engine::Primitives::Plane({2 * kRoomHalfWidth, 2 * kRoomHalfWidth}), lacquer, {0, 0, 0});
  auto wall = Paint("#0E1015", 0.35F);
  Shape(scene, "Back Wall", engine::Primitives::Box({2 * kRoomHalfWidth, kCeiling, 0.3F}), wall,
        {0, kCeiling / 2, kRoomHalfWidth * 0.8F});
  Shape(scene, "Side Wall", engine::Primitives::Box({0.3F, kCeiling, 2 * kRoomHalfWidth}), wall,
        {-kRoomHalfWidth * 0.8F, kCeiling / 2, 0});
  // The ceiling keeps the sky out of the picture; it casts no shadow, or the key light would leave the room dark.
  Shape(scene, "Ceiling", engine::Primitives::Box({2 * kRoomHalfWidth, 0.3F, 2 * kRoomHalfWidth}), wall,
        {0, kCeiling + 0.15F, 0})
      .GetComponent<engine::MeshRenderer>()
      ->shadowCastingMode = engine::ShadowCastingMode::Off;

  // Light strips: bars across the ceiling, a band along the back wall, and upright bars behind the turntable.
  const Color strip = Color::FromHex("#E8EEFF");
  auto bar = Glow(strip, 3.2F);
  for (float z : {1.5F, 4.5F, 7.5F}) {
    Lamp(Shape(scene, "Ceiling Strip", engine::Primitives::Box({14, 0.05F, 0.2F}), bar, {0, kCeiling - 0.5F, z}));
  }
  Lamp(Shape(scene, "Wall Band", engine::Primitives::Box({2 * kRoomHalfWidth * 0.8F, 0.05F, 0.05F}), bar,
             {0, 0.9F, kRoomHalfWidth * 0.8F - 0.18F}));
  auto upright = Glow(strip, 2.4F);
  for (float x : {-6.5F, 6.5F}) {
    Lamp(Shape(scene, "Wall Strip", engine::Primitives::Box({0.14F, 3.6F, 0.06F}), upright,
               {x, 2.7F, kRoomHalfWidth * 0.8F - 0.18F}));
  }
  for (float z : {-3.0F, 3.0F}) {
    Lamp(Shape(scene, "Wall Strip", engine::Primitives::Box({0.06F, 3.6F, 0.14F}), upright,
               {-kRoomHalfWidth * 0.8F + 0.18F, 2.7F, z}));
  }
  // A floor line of the accent colour along the back wall.
  Lamp(Shape(scene, "Floor Strip", engine::Primitives::Box({2 * kRoomHalfWidth * 0.8F, 0.04F, 0.08F}),
             Glow(Color::FromHex("#FF4A1C"), 2.0F), {0, 0.02F, kRoomHalfWidth * 0.8F - 0.3F}));
}

void Fan(engine::Scene& scene) {
  // The fan sits in the back wall behind the turntable; its blades turn slowly about the wall's normal.
  const Vector3 centre{-3.6F, 3.3F, kRoomHalfWidth * 0.8F - 0.2F};
  auto steel = Paint("#2A2E37", 0.7F, 0.8F, 0.3F);
  Shape(scene, "Fan Housing", engine::Primitives::Cylinder(1.55F, 0.12F, 48), Paint("#15171C", 0.5F), centre,
        {90, 0, 0});
  Lamp(Shape(scene, "Fan Ring", engine::Primitives::Cylinder(1.62F, 0.05F, 48), Glow(Color::FromHex("#E8EEFF"), 1.6F),
             centre + Vector3{0, 0, 0.06F}, {90, 0, 0}));
  // A dim glow behind the blades shows them against the housing.
  Lamp(Shape(scene, "Fan Light", engine::Primitives::Cylinder(1.3F, 0.02F, 48), Glow(Color::FromHex("#5A6478"), 1.0F),
             centre + Vector3{0, 0, -0.07F}, {90, 0, 0}));
  engine::GameObject& rotor = scene.CreateGameObject("Fan Rotor");
  rotor.transform().SetPosition(centre + Vector3{0, 0, -0.1F});
  rotor.AddComponent<Spin>().degreesPerSecond = 24;
  Shape(scene, "Fan Hub", engine::Primitives::Cylinder(0.28F, 0.16F, 24), steel, {0, 0, 0}, {90, 0, 0},
        &rotor.transform());
  constexpr int kBlades = 5;
  for (int i = 0; i < kBlades; ++i) {
    engine::GameObject& arm = scene.CreateGameObject("Fan Arm", &rotor.transform());
    arm.transform().SetLocalRotation(engine::Euler(0, 0, i * 360.0F / kBlades));
    Shape(scene, "Fan Blade", engine::Primitives::Box({0.42F, 1.2F, 0.04F}), steel, {0, 0.78F, 0}, {0, 14, 0},
          &arm.transform());
  }
}

Vector3 Turntable(engine::Scene& scene) {
  Shape(scene, "Turntable", engine::Primitives::Cylinder(kTurntableRadius, kTurntableHeight, 72),
        Paint("#2A2E38", 0.9F, 0.35F, 0.5F), {0, kTurntableHeight / 2, 0});
  // A thin glowing lip under the turntable's edge lifts it off the floor.
  Lamp(Shape(scene, "Turntable Lip", engine::Primitives::Cylinder(kTurntableRadius + 0.06F, 0.025F, 72),
             Glow(Color::FromHex("#FF4A1C"), 2.4F), {0, 0.015F, 0}));
  return {0, kTurntableHeight, 0};
}

}  // namespace

void Spin::Update() {
  _angle = std::fmod(_angle + degreesPerSecond * engine::Time::deltaTime(), 360.0F);
  transform().SetLocalRotation(engine::Euler(0, 0, _angle));
}

Vector3 BuildStudio(engine::Scene& scene, const StudioCamera& view) {
  Lighting(scene);
  Room(scene);
  Fan(scene);
  const Vector3 stage = Turntable(scene);

  engine::GameObject& camera = scene.CreateGameObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.AddComponent<engine::Camera>().fieldOfView = view.fieldOfView;
  camera.transform().SetPosition(view.position);
  camera.transform().LookAt(view.lookAt);
  return stage;
}

}  // namespace Scenes
