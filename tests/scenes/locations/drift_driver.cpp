#include "drift_driver.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/rigidbody.h"
#include "vehicle_physics/vehicle_physics.h"

namespace places_testing {

using engine::Vector3;

float BodySlip(const VehiclePhysics& car) {
  const Vector3 local = car.transform().InverseTransformDirection(car.rigid->velocity());
  if (std::hypot(local.x, local.z) < 0.5F) return 0;
  return std::atan2(local.x, local.z) * engine::kRad2Deg;
}

void DriftDriver::Drive(VehiclePhysics& car, float dt) {
  _along = _lap.Project(car.transform().position(), _along);
  _inPhase += dt;
  const float slip = BodySlip(car);
  switch (_phase) {
    case Phase::Tidy:
      Tidy(car, slip);
      break;
    case Phase::Flick:
      Flick(car);
      break;
    case Phase::Entry:
      Entry(car, slip);
      break;
    case Phase::Hold:
      Hold(car, slip);
      break;
  }
}

void DriftDriver::Tidy(VehiclePhysics& car, float slip) {
  const float speed = car.speed / 3.6F;  // m/s
  // The wheels along the travel plus the way to the line: a car still sliding is caught as it is steered.
  const float travel = AimAt(car, _lap, _along, std::max(9.0F, speed * 0.6F)) - slip;
  car.inputs.SetSteerInput(std::clamp((slip + 0.8F * travel) / std::max(car.steerAngle, 1.0F), -1.0F, 1.0F));
  // Slower for a tight bend, so that the slide into it stays on the road.
  const float pace = std::clamp(kPace - 1.2F * std::fabs(BendAhead(40)), 60.0F, kPace);
  const float excess = car.speed - pace;
  // Off the throttle while a slide is being caught, or the tail keeps going.
  const float throttle = std::fabs(slip) > 20 ? 0.0F : excess < 0 ? std::min(1.0F, -excess / 10) : 0.0F;
  Pedals(car, throttle, excess > 6 ? std::min(1.0F, excess / 25) : 0.0F, 0);
  // A bend coming, at a pace that can slide, near the line, and a while since the last slide ended.
  const float bend = BendAhead(std::max(30.0F, speed * 2.5F));
  if (std::fabs(bend) > kBendAhead && car.speed > 50 && Off(car) < _halfWidth * 0.4F && _inPhase > 1.5F) {
    _side = bend > 0 ? 1.0F : -1.0F;
    ++_entries;
    Enter(Phase::Flick);
  }
}

void DriftDriver::Flick(VehiclePhysics& car) {
  car.inputs.SetSteerInput(-0.6F * _side);
  Pedals(car, 0.6F, 0, 0);
  if (_inPhase >= kFlickTime) Enter(Phase::Entry);
}

void DriftDriver::Entry(VehiclePhysics& car, float slip) {
  car.inputs.SetSteerInput(0.7F * _side);
  // The handbrake only until the tail starts to go: held on, it spins the car.
  const float held = slip * -_side;
  Pedals(car, 1, 0, held < kWantedSlip * 0.4F && _inPhase < kHandbrakeTime ? 1.0F : 0.0F);
  // Once the tail is out the slide is caught at once: full lock any longer would spin the car.
  if (_inPhase >= kEntryTime || held > kWantedSlip * 0.6F) Enter(Phase::Hold);
}

void DriftDriver::Hold(VehiclePhysics& car, float slip) {
  const float held = slip * -_side;  // degrees, positive while the tail is out on the bend's outside
  // The front wheels follow the travel (the countersteer), lean toward the line, and turn in further while the
  // slide is smaller than wanted.
  const float travel = AimAt(car, _lap, _along, std::max(12.0F, car.speed / 3.6F)) - slip;
  const float wheels = slip + 0.7F * travel + 0.8F * (kWantedSlip - held) * _side;  // degrees from the nose
  car.inputs.SetSteerInput(std::clamp(wheels / std::max(car.steerAngle, 1.0F), -1.0F, 1.0F));
  const float throttle = held > kWantedSlip ? 0.0F : 1.0F;
  Pedals(car, car.speed > kPace + 10 ? 0.0F : throttle, 0, 0);
  const bool bendOver = std::fabs(BendAhead(25)) < kBendAhead * 0.4F && _inPhase > 1.5F;
  const bool wide = Off(car) > _halfWidth * 0.6F;
  if (bendOver || wide || std::fabs(slip) > kLostSlip || _inPhase > 8 || car.speed < 30) Enter(Phase::Tidy);
}

float DriftDriver::Off(const VehiclePhysics& car) const {
  const Vector3 p = car.transform().position(), q = _lap.At(_along);
  return std::hypot(p.x - q.x, p.z - q.z);
}

void DriftDriver::Enter(Phase phase) {
  _phase = phase;
  _inPhase = 0;
}

float DriftDriver::BendAhead(float to) const {
  const Vector3 a = _lap.At(_along + 5) - _lap.At(_along), b = _lap.At(_along + to + 5) - _lap.At(_along + to);
  return std::atan2(a.z * b.x - a.x * b.z, a.x * b.x + a.z * b.z) * engine::kRad2Deg;
}

void DriftDriver::Pedals(VehiclePhysics& car, float throttle, float brake, float handbrake) {
  car.inputs.SetThrottleInput(throttle);
  car.inputs.SetBrakeInput(brake);
  car.inputs.SetHandbrakeInput(handbrake);
}

}  // namespace places_testing
