#include "scenes/cars/car_templates.h"

#include "cars/configuring/car_brake_light_animation.h"
#include "cars/configuring/car_entity_configuring.h"
#include "cars/configuring/car_entity_reader.h"
#include "cars/configuring/configurable_visual_wheel.h"
#include "cars/configuring/scene_car_entity_initializer.h"
#include "cars/configuring/visual_wheel_meshes.h"
#include "cars/model/car_entities_holder.h"
#include "cars/model/visual_wheels_entities_holder.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "engine/scene/transform.h"
#include "vehicle_physics/vehicle_physics.h"

namespace Scenes {

using Car::Management::CarEntity;

namespace {

engine::Transform* FindChild(engine::Transform& parent, const std::string& name) {
  for (engine::Transform* child : parent.children()) {
    if (child->gameObject().name() == name) return child;
  }
  return nullptr;
}

/// A wheel part: a shape under the wheel mount, turned like the tyre, with a paint material of its own.
engine::GameObject& WheelPart(const char* name, engine::Transform& mount, float radius, float width) {
  return CarRig::AddCylinder(name, mount, radius, width, engine::Color(0.75F, 0.76F, 0.78F));
}

/// Plain stand-in meshes for every wheel model, told apart by rim facets, hub size and bolt count, so that a new
/// wheel shows even on the rig.
void RegisterPlainWheelMeshes(float radius) {
  const auto models = Car::Management::VisualWheelsEntitiesHolder::Instance().GetAllVisualWheelsEntities();
  for (std::size_t i = 0; i < models.size(); ++i) {
    const auto& meshes = models[i]->Parts().meshParts;
    const int n = static_cast<int>(i);
    namespace VisualWheelMeshes = Car::Management::VisualWheelMeshes;
    if (!VisualWheelMeshes::Has(meshes.primaryMesh)) {
      VisualWheelMeshes::Register(meshes.primaryMesh, engine::Primitives::Cylinder(radius * 0.74F, 0.232F, 5 + n));
    }
    if (!VisualWheelMeshes::Has(meshes.secondaryMesh)) {
      VisualWheelMeshes::Register(
          meshes.secondaryMesh,
          engine::Primitives::Cylinder(radius * (0.22F + 0.06F * static_cast<float>(n % 6)), 0.238F, 12));
    }
    if (!VisualWheelMeshes::Has(meshes.screwsMesh)) {
      VisualWheelMeshes::Register(meshes.screwsMesh, engine::Primitives::Cylinder(radius * 0.12F, 0.244F, 4 + n % 3));
    }
  }
}

}  // namespace

CarRigOptions CarRigOptionsFor(const CarEntity& car) {
  CarRigOptions rig;
  const auto& base = car.calculablePhysicsConfig;
  const auto& setUp = car.replaceableCarPhysicsConfig;
  if (base.mass > 0) rig.mass = base.mass;
  if (base.engineTorque > 0) rig.maxEngineTorque = base.engineTorque;
  if (base.maxSpeed > 0) rig.maxspeed = base.maxSpeed;
  if (base.maxBrakeTorque > 0) rig.brakeTorque = base.maxBrakeTorque;
  if (setUp.frontWheelbaseWidth > 0) rig.track = setUp.frontWheelbaseWidth;
  if (setUp.frontSuspensionsDistance > 0) rig.travel = setUp.frontSuspensionsDistance;
  if (setUp.frontSpring > 0) rig.spring = setUp.frontSpring;
  if (setUp.frontDamping > 0) rig.damper = setUp.frontDamping;
  rig.paint = engine::Color(0.92F, 0.92F, 0.92F);
  return rig;
}

CarLookParts BuildCarLook(engine::GameObject& root, const CarEntity& car) {
  const CarRigOptions rig = CarRigOptionsFor(car);
  CarLookParts parts;
  if (engine::Transform* body = FindChild(root.transform(), "Body")) {
    parts.body = body->gameObject().GetComponent<engine::MeshRenderer>();
  }

  // Two lamps across the tail, glowing red.
  engine::GameObject& lamps = CarRig::AddBox("Brake Lights", root.transform(), {rig.bodySize.x * 0.8F, 0.12F, 0.04F},
                                             engine::Color(0.5F, 0, 0));
  lamps.transform().SetLocalPosition(rig.bodyCenter + engine::Vector3(0, rig.bodySize.y * 0.25F, -rig.bodySize.z / 2));
  auto lampMaterial = std::make_shared<engine::Material>("Emissive");
  lampMaterial->SetColor(engine::Color(0.9F, 0.05F, 0.04F));
  lamps.GetComponent<engine::MeshRenderer>()->SetSharedMaterial(lampMaterial);
  parts.brakeLights = lamps.GetComponent<engine::MeshRenderer>();

  RegisterPlainWheelMeshes(rig.wheelRadius);
  VehiclePhysics& physics = *root.GetComponent<VehiclePhysics>();
  TransformRef* mounts[] = {&physics.FrontLeftWheelTransform, &physics.FrontRightWheelTransform,
                            &physics.RearLeftWheelTransform, &physics.RearRightWheelTransform};
  for (int i = 0; i < 4; ++i) {
    engine::Transform& mount = *mounts[i]->get();
    parts.wheels[i].primary =
        WheelPart("Rim", mount, rig.wheelRadius * 0.74F, 0.232F).GetComponent<engine::MeshFilter>();
    parts.wheels[i].secondary =
        WheelPart("Hub", mount, rig.wheelRadius * 0.3F, 0.238F).GetComponent<engine::MeshFilter>();
    parts.wheels[i].screws =
        WheelPart("Bolts", mount, rig.wheelRadius * 0.12F, 0.244F).GetComponent<engine::MeshFilter>();
  }
  return parts;
}

void BuildCar(engine::GameObject& root, const CarEntity& car) {
  using namespace Car::Management;
  CarRig::Build(root, CarRigOptionsFor(car));
  root.SetTag(kCarEntityTag);
  const CarLookParts look = BuildCarLook(root, car);

  auto& reader = root.AddComponent<CarEntityReader>();
  auto& configuring = root.AddComponent<CarEntityConfiguring>();
  auto& initializer = root.AddComponent<SceneCarEntityInitializer>();
  VehiclePhysics* physics = root.GetComponent<VehiclePhysics>();
  reader.SetCarEntity(car);
  reader.SetReferences(physics, &configuring, &root.transform());
  configuring.SetReferences(physics, &reader);
  initializer.carEntityReader = &reader;
  initializer.carEntityConfiguring = &configuring;

  if (look.body) {
    auto& body = look.body->gameObject().AddComponent<PaintableObjects>();
    body.targetMeshRenderer = look.body;
    body.materialOrderNumber = look.bodyMaterial;
    body.paintableObjects = look.moreBodySlots;
    reader.bodyPaint = &body;
  }
  engine::Ref<ConfigurableVisualWheel>* slots[] = {&reader.flConfigurableVisualWheel, &reader.frConfigurableVisualWheel,
                                                   &reader.rlConfigurableVisualWheel,
                                                   &reader.rrConfigurableVisualWheel};
  for (int i = 0; i < 4; ++i) {
    const CarLookParts::Wheel& parts = look.wheels[i];
    if (!parts.primary) continue;
    engine::GameObject& mount = parts.primary->transform().parent()->gameObject();
    auto& wheel = mount.AddComponent<ConfigurableVisualWheel>();
    wheel.primaryMeshFilter = parts.primary;
    wheel.secondaryMeshFilter = parts.secondary;
    wheel.screwsMeshFilter = parts.screws;
    auto paintable = [](engine::MeshFilter* holder) -> PaintableObject* {
      if (!holder) return nullptr;
      auto& paint = holder->gameObject().AddComponent<PaintableObject>();
      paint.targetMeshRenderer = holder->GetComponent<engine::MeshRenderer>();
      return &paint;
    };
    wheel.paintablePrimaryGO = paintable(parts.primary);
    wheel.paintableSecondaryGO = paintable(parts.secondary);
    *slots[i] = &wheel;
  }
  if (look.brakeLights) {
    auto& light = root.AddComponent<CarBrakeLightAnimation>();
    light.carPhysics = physics;
    light.meshRenderer = look.brakeLights;
    light.materialOrderNumber = look.brakeLightsMaterial;
  }
}

void RegisterCarTemplates() {
  for (const CarEntity* car : Car::Management::CarEntitiesHolder::Instance().GetAllCarsEntities()) {
    engine::Templates::Register({car->carTemplate, [car](engine::GameObject& root) { BuildCar(root, *car); }});
  }
}

}  // namespace Scenes
