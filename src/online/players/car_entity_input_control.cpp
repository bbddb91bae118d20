#include "online/players/car_entity_input_control.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/rigidbody.h"
#include "engine/scene/application.h"
#include "engine/scene/transform.h"

namespace Multiplayer {

void CarEntityInputControl::Initialize(VehiclePhysics* targetVehicle) {
  if (_isInitialized) return;
  _vehiclePhysics = targetVehicle;
  _isInitialized = true;
}

Networked_VehicleInputData CarEntityInputControl::VehicleInputData() const {
  if (HasStateAuthority()) return _published;
  engine::net::NetworkObject* object = Object();
  Networked_VehicleInputData received;
  // A record of another size or with numbers no car can take is no news: the last good one stands.
  if (object && object->ReadStateRecord(received) && received.IsFinite()) _lastGoodReceived = received;
  return _lastGoodReceived.value_or(Networked_VehicleInputData::Defaults());
}

void CarEntityInputControl::FixedUpdateNetwork() {
  if (!_isInitialized || !HasStateAuthority()) return;
  VehiclePhysics* car = _vehiclePhysics.get();
  if (!car) return;
  Networked_VehicleInputData rec;
  rec.throttleInput = car->CurrentThrottleInput();
  rec.brakeInput = car->CurrentBrakeInput();
  rec.handbrakeInput = car->CurrentHandbrakeInput();
  rec.steerInput = car->CurrentSteerInput();
  rec.currentGear = car->currentGear;
  rec.direction = car->direction;
  rec.changingGear = car->changingGear;
  rec.correctPlayerPos = car->transform().position();
  rec.correctPlayerRot = car->transform().rotation();
  rec.rigidVelocity = car->rigid ? car->rigid->velocity() : engine::Vector3(0);
  rec.updateTime = static_cast<float>(Runner()->SimulationTime());
  _published = rec;
  Object()->WriteStateRecord(_published);
}

void CarEntityInputControl::FixedUpdate() {
  if (!_isInitialized || !IsSpawned() || HasStateAuthority() || !_vehiclePhysics) return;
  const Networked_VehicleInputData rec = VehicleInputData();
  // Until the owner's first usable state has arrived there is no pose to follow (the defaults sit at the origin):
  // the copy stays where it was spawned.
  if (!_lastGoodReceived) return;
  Follow(rec, engine::Time::fixedDeltaTime());
}

void CarEntityInputControl::Follow(const Networked_VehicleInputData& rec, float dt) {
  if (!rec.IsFinite() || !_vehiclePhysics) return;
  if (rec.updateTime != _updateTimeCopy) {
    if (_updateTimeCopy != 0) _updateDeltaTime = rec.updateTime - _updateTimeCopy;
    _updateTimeCopy = rec.updateTime;
    _currentTime = dt;
  } else {
    _currentTime += dt;
  }

  VehiclePhysics& car = *_vehiclePhysics;
  engine::Transform& t = car.transform();
  const engine::Vector3 position = t.position();
  const engine::Quaternion rotation = t.rotation();
  const engine::Vector3 target = rec.correctPlayerPos;
  const engine::Quaternion targetRotation = rec.correctPlayerRot;

  float share;
  if (glm::distance(position, target) < kFarDistance) {
    // An interval of 0 or less (a record out of order) cannot be divided by: rest on the record.
    share = _updateDeltaTime > 0 ? engine::Clamp01(_currentTime / _updateDeltaTime) : 1.0F;
  } else {
    share = engine::Clamp01(kFarCatchUpRate * dt);
  }
  const engine::Vector3 newPosition = position + (target - position) * share;
  // Normalised linear blend, through the shorter way round.
  engine::Quaternion to = targetRotation;
  if (glm::dot(rotation, to) < 0) to = -to;
  engine::Quaternion blended = rotation * (1 - share) + to * share;
  const float length = glm::length(blended);
  blended = length > 1e-6F ? blended / length : rotation;
  t.SetPosition(newPosition);
  t.SetRotation(blended);

  car.inputs.SetThrottleInput(rec.throttleInput);
  car.inputs.SetBrakeInput(rec.brakeInput);
  car.inputs.SetHandbrakeInput(rec.handbrakeInput);
  car.inputs.SetSteerInput(rec.steerInput);

  const int gearCount = std::max<int>(1, car.gears.empty() ? car.totalGears : static_cast<int>(car.gears.size()));
  car.currentGear = engine::Clamp(rec.currentGear, 0, gearCount - 1);
  car.direction = rec.direction < 0 ? -1 : 1;
  car.changingGear = rec.changingGear;
}

}  // namespace Multiplayer
