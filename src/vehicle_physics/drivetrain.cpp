// The engine and the drive to the wheels: torque curve, gear table, engine speed, and each wheel's drive, steering
// and brakes.
#include "engine/physics/rigidbody.h"
#include "engine/scene/application.h"
#include "vehicle_physics/vehicle_physics.h"
#include "vehicle_physics/vehicle_physics_wheel_collider.h"
#include "vehicle_physics/wheel_collider.h"

using engine::Clamp;
using engine::Clamp01;
using engine::Vector3;

namespace {
/// Gear ratios by the number of forward gears, first gear first.
const std::vector<float>& RatioRow(int n) {
  static const std::vector<std::vector<float>> kRows = {
      {1},
      {2, 1},
      {2, 1.5F, 1},
      {2.86F, 1.62F, 1, 0.72F},
      {4.23F, 2.52F, 1.66F, 1.22F, 1},
      {4.35F, 2.5F, 1.66F, 1.23F, 1, 0.85F},
      {4.5F, 2.5F, 1.66F, 1.23F, 1, 0.9F, 0.8F},
      {4.6F, 2.5F, 1.86F, 1.43F, 1.23F, 1.05F, 0.9F, 0.72F},
  };
  static const std::vector<float> kNone;
  // Outside 1 to 8 gears the row is empty, which InitGears turns into a ratio of 0 for each gear.
  return n >= 1 && n <= 8 ? kRows[static_cast<std::size_t>(n - 1)] : kNone;
}
}  // namespace

void VehiclePhysics::Gear::SetGear(float ratio, int speed, int targetSpeed) {
  maxRatio = ratio;
  maxSpeed = speed;
  targetSpeedForNextGear = targetSpeed;
}

// Torque climbs from 0 at standstill to its peak at maxEngineTorqueAtRPM, then drops to two thirds
// of it at maxEngineRPM, for example from 300 to 200. The old values record the settings this
// curve was built from.
void VehiclePhysics::CreateEngineCurve() {
  engineTorqueCurve = engine::AnimationCurve();
  engineTorqueCurve.AddKey(0, 0);
  engineTorqueCurve.AddKey(maxEngineTorqueAtRPM, maxEngineTorque);
  engineTorqueCurve.AddKey(maxEngineRPM, maxEngineTorque / 1.5F);
  oldEngineTorque = maxEngineTorque;
  oldMaxTorqueAtRPM = maxEngineTorqueAtRPM;
  oldMinEngineRPM = minEngineRPM;
  oldMaxEngineRPM = maxEngineRPM;
}

// Spreads the speeds evenly over the gears. With maxspeed 240, four gears and a threshold of 0.75,
// the second gear gets a top speed of 120 and a shift speed of 90, the figure GearBox compares
// with the car's speed.
void VehiclePhysics::InitGears() {
  const int n = std::max(totalGears, 0);
  gears.assign(static_cast<std::size_t>(n), Gear{});
  const std::vector<float>& ratios = RatioRow(n);
  for (int i = 0; i < n; ++i) {
    const float ratio = ratios.empty() ? 0 : ratios[static_cast<std::size_t>(i)];
    const int top = static_cast<int>((maxspeed / static_cast<float>(n)) * static_cast<float>(i + 1));
    const int next = static_cast<int>(maxspeed * Clamp01(gearShiftingThreshold) *
                                      Clamp01(static_cast<float>(i + 1) / static_cast<float>(n)));
    gears[static_cast<std::size_t>(i)].SetGear(ratio, top, next);
  }
}

// Updates the speed, steering limit and engine speed that Wheels and the gearbox methods read, and
// decides whether reverse may be chosen.
void VehiclePhysics::Engine() {
  const float dt = FixedStepLength();
  speed = rigid ? glm::length(rigid->velocity()) * 3.6F : 0;
  // The limit moves linearly with speed and then stays flat: from 40 degrees at rest to 10 at 100
  // km/h, it is 25 at 50 km/h.
  steerAngle = maxSteerAngle + (highspeedsteerAngle - maxSteerAngle) * Clamp01(speed / highspeedsteerAngleAtspeed);

  float wheelRpm = 0;
  for (VehiclePhysicsWheelCollider* w : allWheelColliders) {
    if (w->canPower) wheelRpm += std::fabs(w->wheelCollider().rpm());
  }
  const float powered = static_cast<float>(std::max(poweredWheels, 1));
  const float z = _clutchInput;
  const float t = _throttleInput;
  const float ratio = gears.empty() ? 0 : gears[static_cast<std::size_t>(currentGear)].maxRatio;
  // An open clutch (z = 1) lets the throttle set the engine speed; a closed one (z = 0) ties it to
  // the average powered wheel. With 1000 and 7000 rpm as limits, full throttle on an open clutch
  // aims at 7500, while a closed clutch at 800 wheel rpm, finalRatio 3 and gear ratio 1.5 aims at
  // 1000 + 3600 = 4600. A _fuelInput of 0 makes the target 0, so the engine runs down.
  const float target = _fuelInput * (minEngineRPM + (maxEngineRPM + 500 - minEngineRPM) * Clamp01(z * t) +
                                     (1 - z) * finalRatio * (wheelRpm / powered) * ratio);
  const float smoothing =
      engineInertia * (1 + z / 5) * (1 + (Clamp(z, 0.75F, 1.0F) - 1) * Clamp01(engineRPM / maxEngineRPM)) * 0.75F;
  float rate = 0;  // the rev needle starts from rest at every step
  engineRPMRaw = engine::SmoothDamp(engineRPMRaw, target, rate, smoothing, dt);
  engineRPMRaw = Clamp(engineRPMRaw, 0.0F, maxEngineRPM + 400);
  // A closed clutch follows the raw value faster: at a dt of 0.02 it closes half the gap per step,
  // an open one an eighth.
  engineRPM += (engineRPMRaw - engineRPM) * Clamp01(dt * 25 * Clamp(1 - z, 0.25F, 1.0F));

  if (autoReverse() || (_brakeInput < 0.5F && speed < 5)) {
    // When neither case applies the flag keeps its last value, so braking from forward motion
    // still blocks reverse until the car is slow and the brake is eased.
    canGoReverseNow = true;
  } else if (_brakeInput > 0 && rigid && transform().InverseTransformDirection(rigid->velocity()).z > 1) {
    canGoReverseNow = false;
  }
}

void VehiclePhysics::Wheels() {
  const float z = _clutchInput;
  const float ratio = gears.empty() ? 0 : gears[static_cast<std::size_t>(currentGear)].maxRatio;
  const float engineTorque = engineTorqueCurve.Evaluate(engineRPM);
  const float powered = static_cast<float>(std::max(poweredWheels, 1));
  // The lower bound keeps tall gears from weakening the drive: a ratio of 0.72 with
  // wheelTorqueFactor 0 counts as 1.
  const float gearFactor = Clamp(ratio * (1 + wheelTorqueFactor), 1.0F, 4.3F);
  for (VehiclePhysicsWheelCollider* w : allWheelColliders) {
    if (w->canPower) {
      // The sign of direction reverses the drive and 0 removes it, as does a fully open clutch.
      // Dividing by the number of powered wheels shares the engine's torque among them.
      w->ApplyMotorTorque(_throttleInput * w->powerMultiplier * static_cast<float>(direction) * (1 - z) *
                          (1 + _boostInput) * finalRatio * engineTorque * gearFactor / powered);
    }
    if (w->canSteer) w->ApplySteering(_steerInput * w->steeringMultiplier, steerAngle);

    if (_handbrakeInput > 0.5F) {
      if (w->canHandbrake) w->ApplyBrakeTorque(brakeTorque * _handbrakeInput * w->handbrakeMultiplier);
    } else if (_brakeInput >= 0.05F) {
      if (w->canBrake) {
        const float share = w->isFrontAxis ? brakeBalance.x : brakeBalance.y;
        w->ApplyBrakeTorque(_brakeInput * brakeTorque * share * w->brakingMultiplier);
        // The force opposes the current motion, so it is held back below 10 km/h, where it could
        // push a nearly stopped car backwards. It is added once for each braked wheel.
        if (useRelativeBrakeForce && speed >= 10 && rigid) {
          const Vector3 v = rigid->velocity();
          const float len = glm::length(v);
          const Vector3 dir = len > 0.00001F ? v / len : Vector3(0);
          rigid->AddForce(-dir * relativeBrakeForce, engine::ForceMode::Force);
        }
      }
    } else if (!ESPAct) {
      // Skipped while ESPAct is set, so the wheel's brake torque is not overwritten with 0 during
      // that time.
      w->ApplyBrakeTorque(0);
    }

    // The branch above writes motor torque only for powered wheels, so a wheel that loses canPower
    // has its torque cleared here.
    if (!w->canPower) w->ApplyMotorTorque(0);
    if (!w->canBrake) w->ApplyBrakeTorque(0);
    if (!w->canSteer) w->ApplySteering(0, 0);
  }
}
