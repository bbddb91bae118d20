/*
 * Hands the car-related steps of a session start to the shared car instancer and boosters
 * processor, keeping no state of its own.
 */
#include "cars/configuring/car_entity_reader.h"
#include "cars/instancing/car_instancer.h"
#include "rides/boosters/car_physics_boosters_processor.h"
#include "rides/sessions/session_steps.h"

namespace Gameplay::Sessions {

void RelocateCar(Car::Management::CarEntityReader* car, engine::Vector3 position, engine::Quaternion rotation) {
  // The controllers pass their target car unchecked, and it can be null when no car is driven.
  if (!car) return;
  Car::Management::CarInstancer::Instance().Relocate(*car, position, rotation, false, true);
}

void ProcessEnginePowerBooster() { Boosters::CarPhysicsBoostersProcessor::Instance().ProcessEnginePowerBooster(); }

void ProcessDriftControllingBooster() {
  Boosters::CarPhysicsBoostersProcessor::Instance().ProcessDriftControllingBooster();
}

}  // namespace Gameplay::Sessions
