/*
 * Assembles a car from code: a body with a collision box, the controller with its tuning, an
 * optional engine sound and four wheels. Build() makes the controller early and then wires the
 * later parts into it, and Register() wraps Build() in a template so the same car can be made by
 * name. Each wheel is a pair, a collider object and a visible model under separate parents, and
 * the controller gets a reference to both.
 */
#include "vehicle_physics/car_rig.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "vehicle_physics/companions/engine_sound.h"
#include "vehicle_physics/vehicle_physics.h"
#include "vehicle_physics/vehicle_physics_wheel_collider.h"
#include "vehicle_physics/wheel_collider.h"

using engine::Vector3;

namespace CarRig {

void Build(engine::GameObject& root, const CarRigOptions& options) {
  root.SetLayerRecursively(options.layer);
  auto& body = root.AddComponent<engine::Rigidbody>();
  body.SetMass(options.mass);
  body.interpolation = true;
  root.AddComponent<engine::BoxCollider>(options.bodyCenter, options.bodySize);

  // Left at the root's origin, so bodyCenter, the axle distances and comHeight all count from the
  // same point.
  engine::GameObject& com = engine::CreateGameObject("COM");
  com.transform().SetParent(&root.transform(), false);

  // The fields are filled after the component is added, so an active root could run the controller
  // half wired; its wheel slots stay unset until the loop below.
  auto& car = root.AddComponent<VehiclePhysics>();
  car.COM = com.transform();
  car.maxEngineTorque = options.maxEngineTorque;
  car.maxspeed = options.maxspeed;
  car.steerAngle = options.steerAngle;
  car.brakeTorque = options.brakeTorque;
  car.counterSteeringFactor = options.counterSteeringFactor;
  car.wheelTypeChoise = VehiclePhysics::WheelType::RWD;
  car.useDamage = options.useDamage;
  car.wheelDamage = VehiclePhysics::WheelDamage::Visual;

  // A plain body shell to dent; real cars bring their own.
  AddBox("Body", root.transform(), options.bodySize, options.paint).transform().SetLocalPosition(options.bodyCenter);
  if (options.withEngineSound) {
    engine::GameObject& sound = engine::CreateGameObject("Engine Sound");
    sound.transform().SetParent(&root.transform(), false);
    sound.AddComponent<EngineSound>();
    car.engineSoundSystem = &sound;
  }

  engine::GameObject& colliders = engine::CreateGameObject("Wheel Colliders");
  colliders.transform().SetParent(&root.transform(), false);
  engine::GameObject& models = engine::CreateGameObject("Wheel Models");
  models.transform().SetParent(&root.transform(), false);

  // The hub at full compression sits where the rest length puts the wheel on the road below the centre of mass.
  const float rest = options.travel * (1 - options.targetPosition);
  // With the defaults, rest is 0.2 * (1 - 0.5) = 0.1, so the hub sits at 0.33 + 0.1 - 0.43 = 0,
  // level with the centre of mass. The wheel hangs 0.1 lower and its tread reaches -0.1 - 0.33 =
  // -0.43, which is the road.
  const float hubHeight = options.wheelRadius + rest - options.comHeight;
  const float half = options.track / 2;
  struct Corner {
    const char* name;
    Vector3 position;
  };
  const Corner corners[] = {{"FrontLeft", {-half, hubHeight, options.frontAxle}},
                            {"FrontRight", {half, hubHeight, options.frontAxle}},
                            {"RearLeft", {-half, hubHeight, -options.rearAxle}},
                            {"RearRight", {half, hubHeight, -options.rearAxle}}};
  // Both slot arrays must follow the order of `corners`, since one index picks the corner, the
  // collider slot and the model slot.
  engine::Ref<VehiclePhysicsWheelCollider>* slots[] = {&car.FrontLeftWheelCollider, &car.FrontRightWheelCollider,
                                                       &car.RearLeftWheelCollider, &car.RearRightWheelCollider};
  TransformRef* modelSlots[] = {&car.FrontLeftWheelTransform, &car.FrontRightWheelTransform,
                                &car.RearLeftWheelTransform, &car.RearRightWheelTransform};
  for (int i = 0; i < 4; ++i) {
    engine::GameObject& go = engine::CreateGameObject(corners[i].name);
    go.transform().SetParent(&colliders.transform(), false);
    go.transform().SetLocalPosition(corners[i].position);
    auto& wheel = go.AddComponent<WheelCollider>();
    wheel.radius = options.wheelRadius;
    wheel.suspensionDistance = options.travel;
    wheel.suspensionSpring = JointSpring{options.spring, options.damper, options.targetPosition};
    *slots[i] = &go.AddComponent<VehiclePhysicsWheelCollider>();

    const std::string modelName = std::string(corners[i].name) + " Wheel";
    engine::GameObject& model = engine::CreateGameObject(modelName);
    model.transform().SetParent(&models.transform(), false);
    AddCylinder("Tyre", model.transform(), options.wheelRadius, 0.22F, engine::Color(0.08F, 0.08F, 0.09F));
    // The model is lowered by `rest` to where the wheel stands at rest, while the collider object
    // stays at the hub.
    model.transform().SetLocalPosition(corners[i].position - Vector3(0, rest, 0));
    *modelSlots[i] = model.transform();
  }
  // Indices 1 and 3 are the right-hand wheels, so both stored positions have a positive x.
  car.frontDefWheelbasePosition = corners[1].position;
  car.rearDefWheelbasePosition = corners[3].position;
}

void Register(const std::string& name, const CarRigOptions& options) {
  // The options are captured by value, so the template keeps its own copy and later changes by the
  // caller do not reach it.
  engine::Templates::Register({name, [options](engine::GameObject& root) { Build(root, options); }});
}

}  // namespace CarRig
