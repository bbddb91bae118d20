/*
 * Turns a bare car rig into the car the player sees. Apply loads the description for a car id,
 * fits the body mesh and its materials, lays a contact shadow, builds the wheels, and last puts on
 * the catalogue's paint and wheel models. Wheels take two steps: BuildWheel makes a tyre with
 * empty holders, and ShowWheel later gives those holders meshes and paint. Materials are made anew
 * for every car and wheel part, so repainting one leaves the others alone. Wheel meshes are looked
 * up by name, so RegisterMeshes has to run first.
 */
#include "scenes/cars/car_look.h"

#include "cars/model/car_entities_holder.h"
#include "cars/model/paints_holder.h"
#include "cars/model/visual_wheels_entities_holder.h"
#include "engine/assets/assets.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_library.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "scenes/cars/car_look_model.h"
#include "scenes/cars/car_look_wheels.h"
#include "vehicle_physics/companions/engine_sound.h"
#include "vehicle_physics/vehicle_physics.h"

namespace CarLook {

using engine::Color;
using engine::Material;
using engine::Vector3;

namespace {

constexpr float kFarDistance = 45;         // m beyond which the body's stand-in is drawn
constexpr float kSmallPartsDistance = 90;  // m beyond which wheels' bolts and callipers are not drawn
constexpr float kWheelFarDistance = 12;    // m beyond which the wheels draw their far models, a few dozen pixels across

/// A car surface other than paint, lamps and glass ("CarTrim").
std::shared_ptr<Material> Trim(const Color& color, float smoothness, float multiply, float power, float metallic = 0) {
  // Metallic stays 0 for plastics, rubber and the calliper; chrome passes 1 and the brake disc
  // 0.8.
  auto m = std::make_shared<Material>("CarTrim");
  m->SetColor(color);
  m->SetFloat("_Smoothness", smoothness);
  m->SetFloat("_Multiply", multiply);
  m->SetFloat("_Power", power);
  m->SetFloat("_Metallic", metallic);
  return m;
}

// Emission and glow are separate inputs: the head lamps are lit by emission with no glow, the tail
// lamps by glow with black emission. Changing a tail lamp's emission therefore leaves its running
// light as it was.
std::shared_ptr<Material> Lamp(const Color& color, const Color& emission, float glow = 0) {
  auto m = std::make_shared<Material>("Emissive");
  m->SetColor(color);
  m->SetColor("_EmissionColor", emission);
  m->SetFloat("_Glow", glow);
  return m;
}

/// Paint as a paint card sets it ("CarPaint"): the body's paint and the rims' two paintable parts.
std::shared_ptr<Material> Paint() {
  auto m = std::make_shared<Material>("CarPaint");
  m->SetColor({0.9F, 0.9F, 0.9F, 1});
  m->SetFloat("_Smoothness", 0.8F);
  m->SetFloat("_Multiply", 1);
  m->SetFloat("_Power", 5);
  return m;
}

std::shared_ptr<Material> Chrome() { return Trim({0.86F, 0.87F, 0.9F, 1}, 0.94F, 1, 1.5F, 1); }
std::shared_ptr<Material> Rubber() { return Trim({0.05F, 0.05F, 0.055F, 1}, 0.3F, 0.35F, 3); }

/// The body's materials in slot order.
std::vector<std::shared_ptr<Material>> BodyMaterials() {
  // The index is the submesh number that the body's mesh builder writes, so both must use the same
  // slot constants. Entries start null: a new slot needs a material here.
  std::vector<std::shared_ptr<Material>> m(kBodySlotCount);
  m[kPaint] = Paint();
  // Satin black plastic: bumpers' lower lips, grille, mirrors' arms.
  m[kTrim] = Trim({0.03F, 0.03F, 0.035F, 1}, 0.55F, 0.6F, 4);
  // Dark tinted glass that mirrors the place and lets the cabin show through faintly.
  m[kGlass] = std::make_shared<Material>("Glass");
  m[kGlass]->SetColor({0.015F, 0.018F, 0.026F, 0.8F});
  m[kGlass]->SetFloat("_Smoothness", 0.97F);
  m[kGlass]->SetFloat("_Multiply", 1.1F);
  m[kChrome] = Chrome();
  m[kHeadLamp] = Lamp({1, 0.97F, 0.9F, 1}, {4.5F, 4.5F, 4.5F, 1});
  // A tail lamp keeps a running light; the brake light's emission brightens it.
  m[kBrakeLamp] = Lamp({0.9F, 0.04F, 0.03F, 1}, {0, 0, 0, 0}, 2.2F);
  m[kBrakeLamp]->EnableKeyword("_EMISSION");
  m[kWell] = Trim({0.012F, 0.012F, 0.014F, 1}, 0.1F, 0, 5);
  return m;
}

// Layers are set object by object, so every part has to be handed the root's layer.
engine::GameObject& Child(const char* name, engine::Transform& parent, int layer) {
  engine::GameObject& go = engine::CreateGameObject(name);
  go.transform().SetParent(&parent, false);
  go.SetLayer(layer);
  return go;
}

// Adds new components, which suits freshly made objects; Apply handles the body itself because the
// rig may already have given it a filter and a renderer. Materials follow the mesh's submesh
// order.
engine::MeshRenderer& Drawn(engine::GameObject& go, std::shared_ptr<engine::Mesh> mesh,
                            std::vector<std::shared_ptr<Material>> materials) {
  go.AddComponent<engine::MeshFilter>().SetSharedMesh(std::move(mesh));
  auto& renderer = go.AddComponent<engine::MeshRenderer>();
  renderer.SetSharedMaterials(std::move(materials));
  return renderer;
}

void ContactShadow(engine::Transform& root, const CarLookDescription& look, const engine::Bounds& body, int layer) {
  // The shadow is centred on x = 0, so the wider side decides: a body from -0.90 to 0.95 gives
  // 0.95. Lengthwise it is centred on the body instead: ends at 2.1 and -2.3 put it at z = -0.1.
  const float halfWidth = std::max(body.max().x, -body.min().x);
  const float length = body.max().z - body.min().z;
  engine::GameObject& go = Child("ContactShadow", root, layer);
  // The root's origin sits at the centre of mass, so the road is comHeight below it; the extra 12
  // mm keeps the plane from coinciding with the floor.
  go.transform().SetLocalPosition({0, -look.rig.comHeight + 0.012F, (body.max().z + body.min().z) / 2});
  auto material = std::make_shared<Material>("ContactShadow");
  material->SetColor({0, 0, 0, 0.78F});
  // Laid on the floor before anything seen through the car's glass, and after the floor's own lacquer.
  material->sortingOrder = -1;
  // The margins leave 0.35 m beyond each side and 0.45 m beyond each end: a half width of 0.95 m
  // makes a plane 2.6 m wide.
  engine::MeshRenderer& renderer =
      Drawn(go, engine::Primitives::Plane({halfWidth * 2 + 0.7F, length + 0.9F}), {material});
  renderer.shadowCastingMode = engine::ShadowCastingMode::Off;
  renderer.receiveShadows = false;
}

WheelParts Wheel(engine::Transform& model, bool left, const CarLookDescription& look, int layer) {
  // The rig's stand-in tyre gives way.
  if (engine::Transform* standIn = model.Find("Tyre")) standIn->gameObject().SetActive(false);
  return BuildWheel(model, left, look.rig.wheelRadius, look.wheelWidth, layer);
}

}  // namespace

WheelParts BuildWheel(engine::Transform& model, bool left, float radius, float width, int layer) {
  // The wheel models are a unit wheel: radius 1 and width 1.
  engine::GameObject& rim = Child("Rim", model, layer);
  // The axle runs along x, so width scales x and radius scales y and z. Everything parented to the
  // rim inherits this, so tyre, calliper and wheel model all fit the same size.
  rim.transform().SetLocalScale({width, radius, radius});
  // The meshes face +x; a left wheel faces the other way.
  if (left) rim.transform().SetLocalRotation(engine::Euler(0, 180, 0));

  // The disc: a darker, brushed metal.
  auto disc = Trim({0.3F, 0.3F, 0.32F, 1}, 0.55F, 0.6F, 3, 0.8F);
  Drawn(Child("Tyre", rim.transform(), layer), engine::MeshLibrary::Find(kTyreMesh), {Rubber(), disc}).farDistance =
      kWheelFarDistance;
  engine::GameObject& calliper = Child("Calliper", rim.transform(), layer);
  engine::MeshRenderer& brake =
      Drawn(calliper, engine::MeshLibrary::Find(kCalliperMesh), {Trim({0.72F, 0.06F, 0.04F, 1}, 0.6F, 0.8F, 3)});
  brake.shadowCastingMode = engine::ShadowCastingMode::Off;
  brake.drawDistance = kSmallPartsDistance;
  calliper.AddComponent<StillCalliper>().Place();

  WheelParts parts;
  // Makes one holder and hands its filter and renderer back through the reference parameters. The
  // mesh stays null until ShowWheel sets it.
  auto holder = [&](const char* name, engine::MeshFilter*& filter, engine::MeshRenderer*& renderer,
                    std::shared_ptr<Material> material) {
    engine::GameObject& go = Child(name, rim.transform(), layer);
    renderer = &Drawn(go, nullptr, {std::move(material)});
    renderer->shadowCastingMode = engine::ShadowCastingMode::Off;
    renderer->farDistance = kWheelFarDistance;
    filter = go.GetComponent<engine::MeshFilter>();
  };
  // The screws' renderer is needed only here, to set its draw distance; it is not returned because
  // wheel paints never touch the chrome.
  engine::MeshRenderer* screws = nullptr;
  holder("Primary", parts.primaryMesh, parts.primaryRenderer, Paint());
  holder("Secondary", parts.secondaryMesh, parts.secondaryRenderer, Paint());
  holder("Screws", parts.screwsMesh, screws, Chrome());
  screws->drawDistance = kSmallPartsDistance;
  return parts;
}

const CarLookDescription& Describe(const std::string& carId) {
  return engine::Assets::Load<CarLookDescription>("Cars/" + carId);
}

// The rig's options come from the same description that Apply reads, so wheel radius and
// centre-of-mass height agree between the rig and its look.
CarRigOptions RigOptions(const std::string& carId) { return Describe(carId).rig; }

void RegisterMeshes() { RegisterWheelMeshes(); }

void ApplyPaint(Material& material, const Car::Management::CarPaintCard& paint) {
  material.SetColor("_BaseColor", paint.targetColor);
  material.SetFloat("_Power", paint.power);
  material.SetFloat("_Multiply", paint.multiply);
  material.SetFloat("_Smoothness", paint.smoothness);
}

// Needs a wheel filled by BuildWheel, as the holders are used without a null check. A model
// lacking one of its paints leaves that part in the paint it already had.
void ShowWheel(const WheelParts& wheel, const Car::Management::VisualWheelEntity& model) {
  const auto& meshes = model.Parts().meshParts;
  wheel.primaryMesh->SetSharedMesh(engine::MeshLibrary::Find(meshes.primaryMesh));
  wheel.secondaryMesh->SetSharedMesh(engine::MeshLibrary::Find(meshes.secondaryMesh));
  wheel.screwsMesh->SetSharedMesh(engine::MeshLibrary::Find(meshes.screwsMesh));
  const auto& paints = model.Parts().paintParts;
  if (paints.primaryPaint) ApplyPaint(*wheel.primaryRenderer->material(), *paints.primaryPaint);
  if (paints.secondaryPaint) ApplyPaint(*wheel.secondaryRenderer->material(), *paints.secondaryPaint);
}

CarLookParts Apply(engine::GameObject& root, const std::string& carId) {
  const CarLookDescription& look = Describe(carId);
  const int layer = root.layer();
  CarLookParts parts;

  // Reuses the rig's body object if there is one, and likewise its filter and renderer, so that
  // the body is not drawn twice.
  engine::Transform* body = root.transform().Find("Body");
  engine::GameObject& bodyObject = body ? body->gameObject() : Child("Body", root.transform(), layer);
  bodyObject.transform().SetLocalPosition({0, 0, 0});
  auto* filter = bodyObject.GetComponent<engine::MeshFilter>();
  if (!filter) filter = &bodyObject.AddComponent<engine::MeshFilter>();
  auto* renderer = bodyObject.GetComponent<engine::MeshRenderer>();
  if (!renderer) renderer = &bodyObject.AddComponent<engine::MeshRenderer>();
  const CarModel& model = LoadModel(carId, look);
  // The body may be dented in a crash: each car gets its own copy of the vertices.
  filter->SetSharedMesh(std::make_shared<engine::Mesh>(*model.body));
  renderer->farMesh = model.far;
  renderer->SetSharedMaterials(BodyMaterials());
  renderer->farDistance = kFarDistance;
  parts.bodyRenderer = renderer;

  ContactShadow(root.transform(), look, model.body->bounds(), layer);

  // Without vehicle physics the root still gets a body and shadow, but its wheel entries stay null
  // and the paint loop below skips them.
  if (auto* car = root.GetComponent<VehiclePhysics>()) {
    // This order is the one CarLookParts promises, and the index arithmetic relies on it: even
    // means left, below 2 means front. Index 2 is thus the rear left wheel.
    const TransformRef models[] = {car->FrontLeftWheelTransform, car->FrontRightWheelTransform,
                                   car->RearLeftWheelTransform, car->RearRightWheelTransform};
    for (int i = 0; i < 4; ++i) {
      if (models[i]) parts.wheels[static_cast<std::size_t>(i)] = Wheel(*models[i].get(), i % 2 == 0, look, layer);
    }
    if (engine::GameObject* sound = car->engineSoundSystem.get()) {
      if (auto* engineSound = sound->GetComponent<EngineSound>()) engineSound->cylinders = look.cylinders;
    }
  }

  // Until the car's configuring applies a stored set-up, it shows its authored paint and wheels.
  const Car::Management::CarEntity& car = Car::Management::CarEntitiesHolder::Instance().GetCarEntity(carId);
  if (car.visualConfig.bodyPaint) ApplyPaint(*renderer->materials()[kPaint], *car.visualConfig.bodyPaint);
  for (std::size_t i = 0; i < 4; ++i) {
    const bool front = i < 2;
    const auto* model = front ? car.visualConfig.frontVisualWheelsEntity : car.visualConfig.rearVisualWheelsEntity;
    const auto& paints =
        front ? car.visualConfig.frontVisualWheelPaintParts : car.visualConfig.rearVisualWheelPaintParts;
    const WheelParts& wheel = parts.wheels[i];
    // A wheel with no catalogue model keeps its tyre and empty holders.
    if (!model || !wheel.primaryMesh) continue;
    ShowWheel(wheel, *model);
    // The car's own wheel paints go on after ShowWheel has applied the model's, so they win where
    // present. If the car sets only the primary paint, the secondary part keeps the model's.
    if (paints.primaryPaint) ApplyPaint(*wheel.primaryRenderer->material(), *paints.primaryPaint);
    if (paints.secondaryPaint) ApplyPaint(*wheel.secondaryRenderer->material(), *paints.secondaryPaint);
  }
  return parts;
}

}  // namespace CarLook
