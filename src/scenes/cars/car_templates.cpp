/*
 * Registers a template for each catalogue car and, when one is built, assembles the car on the
 * given root. BuildCar merges the look's geometry with the catalogue's physics numbers, builds the
 * rig, applies the look, then links the components that read and configure the car to the
 * renderers and mesh filters the look returned. The look may lack a body renderer or a wheel's
 * primary mesh; the parts that depend on them are then left out.
 */
#include "scenes/cars/car_templates.h"

#include "cars/configuring/car_brake_light_animation.h"
#include "cars/configuring/car_entity_configuring.h"
#include "cars/configuring/car_entity_reader.h"
#include "cars/configuring/configurable_visual_wheel.h"
#include "cars/configuring/scene_car_entity_initializer.h"
#include "cars/model/car_entities_holder.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/templates.h"
#include "engine/scene/transform.h"
#include "scenes/cars/car_look.h"
#include "vehicle_physics/vehicle_physics.h"

namespace Scenes {

using Car::Management::CarEntity;

CarRigOptions CarRigOptionsFor(const CarEntity& car) {
  // The look gives the geometry; the catalogue gives what drives.
  CarRigOptions rig = CarLook::RigOptions(car.ID());
  const auto& base = car.calculablePhysicsConfig;
  const auto& setUp = car.replaceableCarPhysicsConfig;
  // Only a positive catalogue figure replaces the look's: a mass of 0 leaves rig.mass as
  // RigOptions gave it.
  if (base.mass > 0) rig.mass = base.mass;
  if (base.engineTorque > 0) rig.maxEngineTorque = base.engineTorque;
  if (base.maxSpeed > 0) rig.maxspeed = base.maxSpeed;
  if (base.maxBrakeTorque > 0) rig.brakeTorque = base.maxBrakeTorque;
  // Travel, spring and damper are taken from the front set-up; no rear figure is read here.
  if (setUp.frontSuspensionsDistance > 0) rig.travel = setUp.frontSuspensionsDistance;
  if (setUp.frontSpring > 0) rig.spring = setUp.frontSpring;
  if (setUp.frontDamping > 0) rig.damper = setUp.frontDamping;
  return rig;
}

void BuildCar(engine::GameObject& root, const CarEntity& car) {
  using namespace Car::Management;
  // The rig is built first because the look is applied on top of it and the VehiclePhysics lookup
  // below searches the same root.
  CarRig::Build(root, CarRigOptionsFor(car));
  root.SetTag(kCarEntityTag);
  const CarLook::CarLookParts look = CarLook::Apply(root, car.ID());

  // All three components are added before any is wired, since the reader and the configuring
  // component point at each other and the initializer at both.
  auto& reader = root.AddComponent<CarEntityReader>();
  auto& configuring = root.AddComponent<CarEntityConfiguring>();
  auto& initializer = root.AddComponent<SceneCarEntityInitializer>();
  VehiclePhysics* physics = root.GetComponent<VehiclePhysics>();
  reader.SetCarEntity(car);
  reader.SetReferences(physics, &configuring, &root.transform());
  configuring.SetReferences(physics, &reader);
  initializer.carEntityReader = &reader;
  initializer.carEntityConfiguring = &configuring;

  if (look.bodyRenderer) {
    auto& body = look.bodyRenderer->gameObject().AddComponent<PaintableObjects>();
    body.targetMeshRenderer = look.bodyRenderer;
    body.materialOrderNumber = look.paintMaterial;
    reader.bodyPaint = &body;
  }
  // The order must match look.wheels: index 0 is front left, then front right, rear left and rear
  // right.
  engine::Ref<ConfigurableVisualWheel>* slots[] = {&reader.flConfigurableVisualWheel, &reader.frConfigurableVisualWheel,
                                                   &reader.rlConfigurableVisualWheel,
                                                   &reader.rrConfigurableVisualWheel};
  for (std::size_t i = 0; i < 4; ++i) {
    const CarLook::WheelParts& parts = look.wheels[i];
    if (!parts.primaryMesh) continue;
    // The configurable wheel sits on the parent of the primary mesh's object, so that object must
    // have a parent.
    engine::GameObject& rim = parts.primaryMesh->transform().parent()->gameObject();
    auto& wheel = rim.AddComponent<ConfigurableVisualWheel>();
    wheel.primaryMeshFilter = parts.primaryMesh;
    wheel.secondaryMeshFilter = parts.secondaryMesh;
    wheel.screwsMeshFilter = parts.screwsMesh;
    // A part without a renderer gives null, so the wheel keeps its mesh filter but has nothing to
    // paint there.
    auto paintable = [](engine::MeshRenderer* renderer) -> PaintableObject* {
      if (!renderer) return nullptr;
      auto& paint = renderer->gameObject().AddComponent<PaintableObject>();
      paint.targetMeshRenderer = renderer;
      return &paint;
    };
    wheel.paintablePrimaryGO = paintable(parts.primaryRenderer);
    wheel.paintableSecondaryGO = paintable(parts.secondaryRenderer);
    *slots[i] = &wheel;
  }
  // The brake light drives the same renderer as the body paint; the material number tells the two
  // apart.
  if (look.bodyRenderer) {
    auto& light = root.AddComponent<CarBrakeLightAnimation>();
    light.carPhysics = physics;
    light.meshRenderer = look.bodyRenderer;
    light.materialOrderNumber = look.brakeLightMaterial;
  }
}

void RegisterCarTemplates() {
  CarLook::RegisterMeshes();
  for (const CarEntity* car : Car::Management::CarEntitiesHolder::Instance().GetAllCarsEntities()) {
    // The lambda keeps the pointer and reads the entity each time the template is built, so
    // catalogue entries must outlive the registered templates.
    engine::Templates::Register({car->carTemplate, [car](engine::GameObject& root) { BuildCar(root, *car); }});
  }
}

}  // namespace Scenes
