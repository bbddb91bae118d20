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
#include "scenes/cars/car_look.h"
#include "vehicle_physics/vehicle_physics.h"

namespace Scenes {

using Car::Management::CarEntity;

CarRigOptions CarRigOptionsFor(const CarEntity& car) {
  // The look's geometry (axles, track, wheel size, body) with the catalogue's mass, engine and springs.
  CarRigOptions rig = CarLook::RigOptions(car.ID());
  const auto& base = car.calculablePhysicsConfig;
  const auto& setUp = car.replaceableCarPhysicsConfig;
  if (base.mass > 0) rig.mass = base.mass;
  if (base.engineTorque > 0) rig.maxEngineTorque = base.engineTorque;
  if (base.maxSpeed > 0) rig.maxspeed = base.maxSpeed;
  if (base.maxBrakeTorque > 0) rig.brakeTorque = base.maxBrakeTorque;
  if (setUp.frontSuspensionsDistance > 0) rig.travel = setUp.frontSuspensionsDistance;
  if (setUp.frontSpring > 0) rig.spring = setUp.frontSpring;
  if (setUp.frontDamping > 0) rig.damper = setUp.frontDamping;
  return rig;
}

CarLookParts BuildCarLook(engine::GameObject& root, const CarEntity& car) {
  const CarLook::CarLookParts look = CarLook::Apply(root, car.ID());
  CarLookParts parts;
  parts.body = look.bodyRenderer;
  parts.bodyMaterial = look.paintMaterial;
  parts.brakeLights = look.bodyRenderer;
  parts.brakeLightsMaterial = look.brakeLightMaterial;
  for (std::size_t i = 0; i < 4; ++i) {
    parts.wheels[i] = {look.wheels[i].primaryMesh, look.wheels[i].secondaryMesh, look.wheels[i].screwsMesh};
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
  CarLook::RegisterMeshes();
  for (const CarEntity* car : Car::Management::CarEntitiesHolder::Instance().GetAllCarsEntities()) {
    engine::Templates::Register({car->carTemplate, [car](engine::GameObject& root) { BuildCar(root, *car); }});
  }
}

}  // namespace Scenes
