/*
 * Teleports a car instance and fills in the component references it needs. SetReferences stores
 * what it is given, and Awake looks on the car's own object only for those still empty. A teleport
 * stops the body, makes it kinematic, moves the transform and starts a routine that gives the body
 * back to physics after the hold. The routine's id links the two methods: it is nonzero while a
 * release is pending.
 */
#include "cars/configuring/car_entity_reader.h"

#include "cars/configuring/car_entity_configuring.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "vehicle_physics/vehicle_physics.h"

namespace Car::Management {

void CarEntityReader::SetReferences(VehiclePhysics* physics, ::Car::Management::CarEntityConfiguring* configuring,
                                    engine::Transform* root) {
  carPhysics = physics;
  carEntityConfiguring = configuring;
  carTransform = root;
}

void CarEntityReader::Awake() {
  // References the template left empty come from the car's own object.
  if (!carPhysics) carPhysics = GetComponent<VehiclePhysics>();
  if (!carEntityConfiguring) carEntityConfiguring = GetComponent<::Car::Management::CarEntityConfiguring>();
  if (!carTransform) carTransform = &transform();
}

void CarEntityReader::SetCarPositionAndRotation(engine::Vector3 position, engine::Quaternion rotation,
                                                bool resetInputs) {
  VehiclePhysics& car = *carPhysics;
  engine::Rigidbody* body = car.rigid ? car.rigid.get() : car.GetComponent<engine::Rigidbody>();
  // The engine's inertia tensor is always the one the shape gives, so there is nothing to reset on it.
  body->SetVelocity(engine::Vector3(0));
  body->SetAngularVelocity(engine::Vector3(0));
  body->SetIsKinematic(true);
  // Without the reset, the engine speed, gear and driver inputs outlast the move, so the car
  // carries on with them once the body is released.
  if (resetInputs) {
    car.engineRPM = car.minEngineRPM;
    car.inputs.SetThrottleInput(0);
    car.inputs.SetBrakeInput(0);
    car.inputs.SetHandbrakeInput(0);
    car.currentGear = 0;
    car.inputs.SetSteerInput(0);
  }
  carTransform->SetPositionAndRotation(position, rotation);
  // A teleport during the hold replaces the pending release, so the newest one gets its full time:
  // teleports at 0 s and 0.10 s free the body at about 0.25 s, not at 0.15 s.
  if (_removeKinematic != 0) StopRoutine(_removeKinematic);
  _removeKinematic = StartRoutine(RemoveKinematic());
}

engine::Routine CarEntityReader::RemoveKinematic() {
  co_await engine::WaitForSeconds(kKinematicHold);
  // The wait is over, so the id is dropped here; otherwise the next teleport would try to stop a
  // routine that has already run.
  _removeKinematic = 0;
  VehiclePhysics& car = *carPhysics;
  engine::Rigidbody* body = car.rigid ? car.rigid.get() : car.GetComponent<engine::Rigidbody>();
  body->SetIsKinematic(false);
}

}  // namespace Car::Management
