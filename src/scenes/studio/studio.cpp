#include "scenes/studio/studio.h"

#include <array>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/environment_map.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/render_settings.h"
#include "engine/render/texture.h"
#include "engine/scene/application.h"
#include "engine/scene/game_object.h"
#include "vehicle_physics/vehicle_physics.h"

namespace Scenes {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

constexpr float kTurntableRadius = 3.2F;  // m
constexpr float kTurntableHeight = 0.1F;  // m
constexpr float kWall = 8.8F;             // m from the turntable's axis to the back and side walls
constexpr float kCeiling = 5.2F;          // m
constexpr float kReflection = 0.9F;       // share of a lamp's glow the floor gives back
constexpr float kFloorOpacity = 0.72F;    // how much of what lies below the floor's lacquer it hides
constexpr float kBandHeight = 2.3F;       // m, the light band along the walls
constexpr float kBandHalfHeight = 0.035F;

/// Where the studio's reflection is seen from: the middle of a car on the turntable (m).
constexpr Vector3 kEye{0, 0.9F, 0};
/// The studio's white as the softboxes shine it, and as they are drawn: a little dimmer than the car's highlights.
constexpr Color kSoftboxLight{1, 0.98F, 0.95F, 1};
constexpr Color kSoftboxShown{0.8F, 0.81F, 0.84F, 1};

/// A softbox: a wide panel of diffused light facing the turntable, brightest in its middle.
struct Softbox {
  const char* name;
  Vector3 centre;    // m, of its glowing face
  Vector2 size;      // m, across and along its face
  float brightness;  // of its light as car paint mirrors it, in studio whites
  bool overhead;     // faces down; otherwise it stands on the floor and faces the turntable's axis
};

/// One long softbox over the turntable for the roof and the bonnet, and six strips standing round it: whichever way the
/// car turns, some lie along the flanks the camera sees and some behind the car light its far edges.
constexpr float kStandingRadius = 6.6F;  // m from the turntable's axis
constexpr float kDegrees = 3.14159265F / 180;

const std::vector<Softbox>& Softboxes() {
  static const std::vector<Softbox> boxes = [] {
    std::vector<Softbox> b{{"Overhead Softbox", {0, 4.5F, 0}, {2.4F, 6.2F}, 5.0F, true}};
    // Dimmer behind the car as the garage films it, brighter behind the camera, where the flanks look.
    for (const auto& [azimuth, brightness] :
         {std::pair{30.0F, 4.5F}, {90.0F, 5.0F}, {150.0F, 5.5F}, {210.0F, 5.5F}, {270.0F, 5.0F}, {330.0F, 4.5F}}) {
      const Vector3 at{std::sin(azimuth * kDegrees) * kStandingRadius, 1.5F,
                       std::cos(azimuth * kDegrees) * kStandingRadius};
      b.push_back({"Softbox", at, {1.1F, 2.6F}, brightness, false});
    }
    return b;
  }();
  return boxes;
}
constexpr float kFloorGloss = 0.6F;  // share of the softboxes' light that the glossy floor mirrors
/// A ring of light set into the floor round the turntable (m). The flanks the camera sees mirror it as one line:
/// seen from the turntable it lies 5 to 12 degrees below the horizon, widened by the floor's gloss, which is
/// where a flank's reflection looks from the camera's height.
constexpr float kLightRingInner = 5.0F;
constexpr float kLightRingOuter = 5.3F;
constexpr Vector2 kLightRingSlopes{0.087F, 0.21F};  // tangents of the angles below the horizon
constexpr float kLightRingBrightness = 5.0F;

/// A softbox's face: the way it faces and its two axes.
struct Face {
  Vector3 normal;
  Vector3 across;
  Vector3 along;
};

Face FaceOf(const Softbox& box) {
  if (box.overhead) return {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}};
  const Vector3 normal = glm::normalize(Vector3{-box.centre.x, 0, -box.centre.z});
  return {normal, glm::normalize(glm::cross(Vector3{0, 1, 0}, normal)), {0, 1, 0}};
}

/// The diffuser's falloff from its middle (0) to its edge (1).
float Diffused(float x) { return 1 - 0.25F * x * x - 0.75F * glm::smoothstep(0.86F, 1.0F, x); }

/// The softboxes' light seen from `eye` along `d`.
Vector3 SoftboxLight(const Vector3& eye, const Vector3& d) {
  Vector3 light{0};
  for (const Softbox& box : Softboxes()) {
    const Face face = FaceOf(box);
    const float facing = glm::dot(d, face.normal);
    if (facing >= 0) continue;
    const Vector3 p = eye + d * (glm::dot(box.centre - eye, face.normal) / facing) - box.centre;
    const float u = std::abs(glm::dot(p, face.across)) / (box.size.x / 2);
    const float v = std::abs(glm::dot(p, face.along)) / (box.size.y / 2);
    if (u < 1 && v < 1) {
      light += Vector3{kSoftboxLight.r, kSoftboxLight.g, kSoftboxLight.b} * box.brightness * Diffused(u) * Diffused(v);
    }
  }
  return light;
}

/// How bright the studio is seen from the turntable along a direction: what car paint mirrors.
Color StudioRadiance(const Vector3& d) {
  Vector3 light = SoftboxLight(kEye, d);
  // The room barely lit: walls, a darker ceiling, and a floor that mirrors the softboxes dimly.
  if (d.y >= 0) {
    light += glm::mix(Vector3{0.03F, 0.032F, 0.04F}, Vector3{0.012F, 0.013F, 0.016F}, d.y);
  } else {
    light +=
        Vector3{0.008F, 0.008F, 0.01F} + SoftboxLight(kEye * Vector3{1, -1, 1}, d * Vector3{1, -1, 1}) * kFloorGloss;
    const float slope = -d.y / std::max(std::sqrt(d.x * d.x + d.z * d.z), 1e-3F);
    light += Vector3{kLightRingBrightness} * glm::smoothstep(kLightRingSlopes.x * 0.8F, kLightRingSlopes.x, slope) *
             (1 - glm::smoothstep(kLightRingSlopes.y, kLightRingSlopes.y * 1.25F, slope));
  }
  // The band of light along the walls.
  const float out = std::max(std::abs(d.x), std::abs(d.z));
  if (out > 0.05F && std::abs(kEye.y + d.y * (kWall / out) - kBandHeight) < kBandHalfHeight * 2) {
    light += Vector3{3.0F, 3.0F, 3.2F};
  }
  return {light.x, light.y, light.z, 1};
}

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

/// The dark lacquer of the floor and the turntable's top: it tints what lies mirrored below it.
std::shared_ptr<engine::Material> Lacquer() {
  auto m = std::make_shared<engine::Material>("Glass");
  m->SetColor(Color::FromHex("#0A0B0F").WithAlpha(kFloorOpacity));
  m->SetFloat("_Smoothness", 0.95F);
  m->EnableKeyword("_TINT_ONLY");
  m->sortingOrder = -2;  // under the cars' contact shadows (-1)
  return m;
}

engine::GameObject& Shape(engine::Scene& scene, const char* name, std::shared_ptr<engine::Mesh> mesh,
                          std::shared_ptr<engine::Material> material, const Vector3& position,
                          const engine::Quaternion& rotation = engine::Quaternion{1, 0, 0, 0},
                          engine::Transform* parent = nullptr) {
  engine::GameObject& go = scene.CreateGameObject(name, parent);
  go.AddComponent<engine::MeshFilter>().SetSharedMesh(std::move(mesh));
  go.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::move(material));
  go.transform().SetLocalPosition(position);
  go.transform().SetLocalRotation(rotation);
  return go;
}

engine::Quaternion Turn(float pitch, float yaw, float roll) { return engine::Euler(pitch, yaw, roll); }

/// Puts `copy` where `source` shows in a mirror lying in the plane y = `height`.
void Mirror(const engine::Transform& source, engine::Transform& copy, float height) {
  const Vector3 p = source.position();
  const engine::Quaternion q = source.rotation();
  copy.SetPosition({p.x, 2 * height - p.y, p.z});
  copy.SetRotation(engine::Quaternion{q.w, -q.x, q.y, -q.z});
  copy.SetLocalScale(source.lossyScale() * Vector3{1, -1, 1});
}

/// A light source: it casts no shadow of its own, and the glossy floor shows it as a dimmer copy mirrored below
/// the floor, seen through the floor's lacquer.
void Lamp(engine::GameObject& go) {
  auto* renderer = go.GetComponent<engine::MeshRenderer>();
  renderer->shadowCastingMode = engine::ShadowCastingMode::Off;
  renderer->receiveShadows = false;
  auto dim = std::make_shared<engine::Material>(*renderer->sharedMaterial());
  const Color glow = dim->GetColor("_EmissionColor");
  dim->SetColor("_EmissionColor", Color{glow.r * kReflection, glow.g * kReflection, glow.b * kReflection, 1});
  const Color base = dim->color();
  if (dim->shader() == "Unlit")
    dim->SetColor(Color{base.r * kReflection, base.g * kReflection, base.b * kReflection, 1});
  engine::GameObject& copy = go.scene()->CreateGameObject(go.name() + " Reflection");
  copy.AddComponent<engine::MeshFilter>().SetSharedMesh(go.GetComponent<engine::MeshFilter>()->sharedMesh());
  auto& r = copy.AddComponent<engine::MeshRenderer>();
  r.SetSharedMaterial(dim);
  r.shadowCastingMode = engine::ShadowCastingMode::Off;
  r.receiveShadows = false;
  Mirror(go.transform(), copy.transform(), 0);
}

void Lighting(engine::Scene& scene) {
  engine::RenderSettings& look = engine::RenderSettings::Of(scene);
  // The sky stays hidden behind the room's ceiling; it is only what a shader falls back on.
  look.skyTop = Color::FromHex("#20232B");
  look.skyHorizon = Color::FromHex("#101218");
  look.skyGround = Color::FromHex("#050608");
  look.sunDiscSize = 0;
  look.ambientSky = Color::FromHex("#3A4152");
  look.ambientGround = Color::FromHex("#14161C");
  look.ambientIntensity = 0.5F;
  look.fogColor = Color::FromHex("#07080B");
  look.fogStartDistance = 14;
  look.fogEndDistance = 40;
  look.environment = engine::EnvironmentMap::FromRadiance(StudioRadiance);

  // One strong key light from above the camera's shoulder; the softboxes' reflections do the rest.
  engine::GameObject& key = scene.CreateGameObject("Key Light");
  key.transform().SetRotation(engine::Euler(52, -35, 0));
  auto& light = key.AddComponent<engine::Light>();
  light.color = Color::FromHex("#F4F6FF");
  light.intensity = 1.45F;
  light.shadowStrength = 0.85F;
}

/// The diffuser's falloff as a texture, from the middle of the face to its edges.
std::shared_ptr<engine::Texture> DiffuserTexture() {
  constexpr int kSize = 32;
  auto t = std::make_shared<engine::Texture>(kSize, kSize, std::vector<std::uint8_t>{}, engine::TextureFilter::Bilinear,
                                             engine::TextureWrap::Clamp);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      auto at = [](int i) { return std::abs((static_cast<float>(i) + 0.5F) / kSize * 2 - 1); };
      const float glow = Diffused(at(x)) * Diffused(at(y));
      t->SetPixel(x, y, {glow, glow, glow, 1});
    }
  }
  t->name = "Softbox diffuser";
  return t;
}

void Softboxes(engine::Scene& scene) {
  auto diffuser = std::make_shared<engine::Material>("Unlit");
  diffuser->SetColor(kSoftboxShown);
  diffuser->SetTexture("_MainTex", DiffuserTexture());
  auto housing = Paint("#101216", 0.4F, 0.3F, 0.2F);
  for (const Softbox& box : Softboxes()) {
    const Face face = FaceOf(box);
    const engine::Quaternion facing =
        glm::quat_cast(glm::mat3(face.across, face.normal, glm::cross(face.across, face.normal)));
    Lamp(Shape(scene, box.name, engine::Primitives::Plane(box.size), diffuser, box.centre, facing));
    Shape(scene, "Softbox Housing", engine::Primitives::Box({box.size.x + 0.1F, 0.14F, box.size.y + 0.1F}), housing,
          box.centre - face.normal * 0.085F, facing)
        .GetComponent<engine::MeshRenderer>()
        ->shadowCastingMode = engine::ShadowCastingMode::Off;
    if (box.overhead) continue;
    // A stand: a pole from the floor to the housing's foot.
    const float foot = box.centre.y - box.size.y / 2;
    Shape(scene, "Softbox Stand", engine::Primitives::Cylinder(0.035F, foot, 12), housing,
          {box.centre.x - face.normal.x * 0.2F, foot / 2, box.centre.z - face.normal.z * 0.2F});
  }
}

/// A flat ring round the y axis from `inner` to `outer` m, facing up.
std::shared_ptr<engine::Mesh> Ring(float inner, float outer, int segments) {
  engine::MeshBuilder b;
  for (int i = 0; i < segments; ++i) {
    const float a0 = static_cast<float>(i) / static_cast<float>(segments) * 6.2831853F;
    const float a1 = static_cast<float>(i + 1) / static_cast<float>(segments) * 6.2831853F;
    const Vector3 d0{std::cos(a0), 0, std::sin(a0)}, d1{std::cos(a1), 0, std::sin(a1)};
    b.QuadFacing(0, d0 * inner, d0 * outer, d1 * outer, d1 * inner, {0, 1, 0});
  }
  return b.Build("Ring");
}

/// An open band round the y axis, `radius` m out, from y = 0 to `height`, facing out.
std::shared_ptr<engine::Mesh> Band(float radius, float height, int segments) {
  engine::MeshBuilder b;
  // The revolve runs round the x axis: turn x into y.
  const engine::Matrix4 upright{{0, 1, 0, 0}, {-1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  b.Revolve(0, {{0, radius}, {height, radius}}, segments, false, engine::kWhite, upright);
  return b.Build("Band", 80);
}

void Room(engine::Scene& scene) {
  auto lacquer = Lacquer();
  // The floor round the turntable; under the turntable's own lacquer lies the car's reflection.
  Shape(scene, "Floor", Ring(kTurntableRadius, 2.2F * kWall, 96), lacquer, {0, 0, 0});
  auto wall = Paint("#0C0D11", 0.35F);
  Shape(scene, "Back Wall", engine::Primitives::Box({2.5F * kWall, kCeiling, 0.3F}), wall, {0, kCeiling / 2, kWall});
  Shape(scene, "Side Wall", engine::Primitives::Box({0.3F, kCeiling, 2.5F * kWall}), wall, {-kWall, kCeiling / 2, 0});
  // The ceiling keeps the sky out of the picture; it casts no shadow, or the key light would leave the room dark.
  Shape(scene, "Ceiling", engine::Primitives::Box({2.5F * kWall, 0.3F, 2.5F * kWall}), wall, {0, kCeiling + 0.15F, 0})
      .GetComponent<engine::MeshRenderer>()
      ->shadowCastingMode = engine::ShadowCastingMode::Off;

  // The band of light along the walls, which the car's flanks mirror as one clean line, and a floor line of the
  // accent colour along the back wall.
  auto band = Glow(Color::FromHex("#E8EEFF"), 3.4F);
  Lamp(Shape(scene, "Wall Band", engine::Primitives::Box({2.5F * kWall, 2 * kBandHalfHeight, 0.04F}), band,
             {0, kBandHeight, kWall - 0.17F}));
  Lamp(Shape(scene, "Wall Band", engine::Primitives::Box({0.04F, 2 * kBandHalfHeight, 2.5F * kWall}), band,
             {-kWall + 0.17F, kBandHeight, 0}));
  Lamp(Shape(scene, "Floor Strip", engine::Primitives::Box({2.5F * kWall, 0.04F, 0.08F}),
             Glow(Color::FromHex("#FF4A1C"), 2.0F), {0, 0.02F, kWall - 0.3F}));
  Shape(scene, "Light Ring", Ring(kLightRingInner, kLightRingOuter, 96), Glow(Color::FromHex("#B8BECC"), 1.3F),
        {0, 0.004F, 0})
      .GetComponent<engine::MeshRenderer>()
      ->shadowCastingMode = engine::ShadowCastingMode::Off;
  Softboxes(scene);
}

void Fan(engine::Scene& scene) {
  // The fan sits in the back wall behind the turntable, in a square housing with a glowing ring; its blades turn
  // slowly about the wall's normal in front of a dim light.
  const Vector3 centre{-3.6F, 3.0F, kWall - 0.2F};
  const engine::Quaternion facing = Turn(90, 0, 0);
  auto steel = Paint("#2A2E37", 0.7F, 0.8F, 0.3F);
  auto dark = Paint("#121419", 0.5F, 0.2F, 0.1F);
  Shape(scene, "Fan Frame", engine::Primitives::Box({3.7F, 3.7F, 0.1F}), dark, centre + Vector3{0, 0, 0.1F});
  Shape(scene, "Fan Housing", engine::Primitives::Cylinder(1.55F, 0.16F, 48), Paint("#0D0E12", 0.5F), centre, facing);
  Lamp(Shape(scene, "Fan Ring", Band(1.62F, 0.06F, 64), Glow(Color::FromHex("#E8EEFF"), 1.6F),
             centre + Vector3{0, 0, -0.08F}, Turn(-90, 0, 0)));
  Lamp(Shape(scene, "Fan Light", engine::Primitives::Cylinder(1.3F, 0.02F, 48), Glow(Color::FromHex("#4A5468"), 1.0F),
             centre + Vector3{0, 0, -0.09F}, facing));
  engine::GameObject& rotor = scene.CreateGameObject("Fan Rotor");
  rotor.transform().SetPosition(centre + Vector3{0, 0, -0.12F});
  rotor.AddComponent<Spin>().degreesPerSecond = 24;
  Shape(scene, "Fan Hub", engine::Primitives::Cylinder(0.3F, 0.18F, 24), steel, {0, 0, 0}, facing, &rotor.transform());
  constexpr int kBlades = 7;
  for (int i = 0; i < kBlades; ++i) {
    engine::GameObject& arm = scene.CreateGameObject("Fan Arm", &rotor.transform());
    arm.transform().SetLocalRotation(Turn(0, 0, static_cast<float>(i) * 360.0F / kBlades));
    Shape(scene, "Fan Blade", engine::Primitives::Box({0.5F, 1.15F, 0.03F}), steel, {0, 0.8F, 0}, Turn(0, 22, 0),
          &arm.transform());
  }
}

Vector3 Turntable(engine::Scene& scene) {
  // A glossy top over the car's reflection, a brushed edge and a glowing lip where it meets the floor.
  Shape(scene, "Turntable", engine::Primitives::Cylinder(kTurntableRadius, 0.01F, 96), Lacquer(),
        {0, kTurntableHeight - 0.005F, 0})
      .GetComponent<engine::MeshRenderer>()
      ->shadowCastingMode = engine::ShadowCastingMode::Off;
  Shape(scene, "Turntable Edge", Band(kTurntableRadius, kTurntableHeight, 96), Paint("#3A3F4A", 0.85F, 0.7F, 0.6F),
        {0, 0, 0});
  Lamp(Shape(scene, "Turntable Lip", Band(kTurntableRadius + 0.02F, 0.025F, 96), Glow(Color::FromHex("#FF4A1C"), 2.6F),
             {0, 0, 0}));
  scene.CreateGameObject("Turntable Reflection").AddComponent<FloorReflection>().height = kTurntableHeight;
  return {0, kTurntableHeight, 0};
}

}  // namespace

void Spin::Update() {
  _angle = std::fmod(_angle + degreesPerSecond * engine::Time::deltaTime(), 360.0F);
  transform().SetLocalRotation(engine::Euler(0, 0, _angle));
}

void FloorReflection::Follow(const Twin& twin) const {
  engine::MeshRenderer& source = *twin.source;
  engine::GameObject& copy = *twin.copy;
  const auto* filter = source.GetComponent<engine::MeshFilter>();
  auto* copyFilter = copy.GetComponent<engine::MeshFilter>();
  const std::shared_ptr<engine::Mesh>& mesh = source.farMesh ? source.farMesh : filter->sharedMesh();
  if (copyFilter->sharedMesh() != mesh) copyFilter->SetSharedMesh(mesh);
  // The source's materials as they are this frame (a paint may just have changed), faded below the floor.
  auto* renderer = copy.GetComponent<engine::MeshRenderer>();
  const auto& from = source.sharedMaterials();
  std::vector<std::shared_ptr<engine::Material>> faded = renderer->sharedMaterials();
  faded.resize(from.size());
  for (std::size_t i = 0; i < from.size(); ++i) {
    if (!from[i]) continue;
    if (!faded[i]) faded[i] = std::make_shared<engine::Material>();
    *faded[i] = *from[i];
    faded[i]->EnableKeyword("_REFLECTED");
    faded[i]->SetFloat("_MirrorHeight", height);
  }
  renderer->SetSharedMaterials(std::move(faded));
  Mirror(source.transform(), copy.transform(), height);
}

void FloorReflection::LateUpdate() {
  std::vector<engine::MeshRenderer*> sources;
  for (VehiclePhysics* car : engine::FindObjectsOfType<VehiclePhysics>()) {
    for (engine::MeshRenderer* r : car->GetComponentsInChildren<engine::MeshRenderer>()) {
      const auto material = r->sharedMaterial();
      const auto* filter = r->GetComponent<engine::MeshFilter>();
      if (material && material->shader() != "ContactShadow" && filter && filter->sharedMesh()) sources.push_back(r);
    }
  }
  // Twins whose source is gone or hidden go; each source left gets one.
  std::erase_if(_twins, [&](const Twin& twin) {
    const bool keep =
        twin.source && twin.copy && std::find(sources.begin(), sources.end(), twin.source.get()) != sources.end();
    if (!keep && twin.copy) engine::Destroy(*twin.copy);
    return !keep;
  });
  for (engine::MeshRenderer* source : sources) {
    const bool twinned = std::any_of(_twins.begin(), _twins.end(), [&](const Twin& t) { return t.source == source; });
    if (twinned) continue;
    engine::GameObject& copy = gameObject().scene()->CreateGameObject(source->gameObject().name() + " Reflection");
    copy.AddComponent<engine::MeshFilter>();
    auto& renderer = copy.AddComponent<engine::MeshRenderer>();
    renderer.shadowCastingMode = engine::ShadowCastingMode::Off;
    renderer.receiveShadows = false;
    _twins.push_back({source, &copy});
  }
  for (const Twin& twin : _twins) Follow(twin);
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
