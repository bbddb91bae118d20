// The gearbox and the clutch: automatic shifting, the timed gear change, manual shifts, and the engine's limiter,
// nitrous, fuel and heat.
#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/application.h"
#include "vehicle_physics/vehicle_physics.h"
#include "vehicle_physics/vehicle_physics_settings.h"
#include "vehicle_physics/vehicle_physics_wheel_collider.h"
#include "vehicle_physics/wheel_collider.h"

using engine::Clamp01;

namespace {
constexpr float kLimiterRelease = 0.99F;  // share of the red line below which the limiter lets go
}

float VehiclePhysics::UpShiftTorqueDivisor(float torque) {
  if (torque >= 400) return 35;
  if (torque >= 300) return 40;
  if (torque >= 200) return 44;
  if (torque >= 150) return 48;
  return 10;
}

// Starts at most one gear change per call. An up-shift is tried first and needs forward drive;
// changingGear holds off further shifts until ChangeGear has finished.
void VehiclePhysics::GearBox() {
  if (!automaticGear() || gears.empty()) return;
  const int g = currentGear;
  const int count = static_cast<int>(gears.size());
  auto target = [this](int i) { return static_cast<float>(gears[static_cast<std::size_t>(i)].targetSpeedForNextGear); };

  if (g < count - 1 && !changingGear && direction == 1) {
    const float k = UpShiftTorqueDivisor(maxEngineTorque);
    const float mass = rigid ? rigid->mass() : 0;
    bool shiftUp = false;
    if (driftingNow) {
      // While drifting, the margin depends on mass and torque: 1400 kg and a torque of 300 give 20
      // - 14 + 300 / 40, so the shift may come 13.5 km/h early, but only within 100 rpm of the red
      // line.
      shiftUp = speed >= target(g) - (20 - mass / 100 + maxEngineTorque / k) && engineRPM >= maxEngineRPM - 100 &&
                _handbrakeInput != 1;
    } else {
      shiftUp = speed >= target(g) - 0.1F * maxEngineTorque && engineRPM >= maxEngineRPM - 200;
    }
    if (shiftUp) {
      StartRoutine(ChangeGear(g + 1));
      return;
    }
  }
  // Asking for at most half the red line, while up-shifts need nearly all of it, keeps the box
  // from hopping between two gears.
  if (g >= 1 && !changingGear && direction != -1 && speed < target(g - 1) && engineRPM <= 0.5F * maxEngineRPM) {
    StartRoutine(ChangeGear(g - 1));
  }
}

// Sets _clutchInput, where 0 is closed and 1 cuts the engine off from the wheels in Engine and
// Wheels.
void VehiclePhysics::Clutch() {
  const float dt = FixedStepLength();
  auto moveToward = [this, dt](float v) { _clutchInput += (v - _clutchInput) * Clamp01(dt * 40); };
  float signedRpm = 0;
  for (VehiclePhysicsWheelCollider* w : allWheelColliders) {
    if (w->canPower) signedRpm += w->wheelCollider().rpm();
  }
  if (currentGear != 0) {
    if (changingGear) {
      moveToward(1);
    } else {
      // Above the first gear the clutch eases open for a change but snaps shut as soon as it is
      // over.
      _clutchInput = 0;
    }
  } else if (launched < 0.25F) {
    // At standstill 1 / speed is infinite; the clamp below turns it into a fully open clutch.
    moveToward(1 / speed);
  } else {
    const float firstUpShift = gears.empty() ? 0 : static_cast<float>(gears[0].targetSpeedForNextGear);
    const float l =
        clutchInertia * (1 - Clamp01((signedRpm / static_cast<float>(std::max(poweredWheels, 1))) / firstUpShift));
    // Without throttle the target is 1, fully open; at full throttle it is l, which shrinks as the
    // wheels spin up. With l = 0.125, half throttle gives 1 + 0.5 * (0.125 - 1) = 0.5625.
    moveToward(1 + std::min(std::fabs(_throttleInput), 1.0F) * (l - 1));
  }
  // These overrides follow the easing, so they open the clutch at once in every gear.
  if (_cutGas || _handbrakeInput >= 0.1F) _clutchInput = 1;
  if (NGear) _clutchInput = 1;
  // A shift speed of 0 with still wheels makes the division above 0 / 0; the resulting NaN would
  // spread into the engine speed, so it counts as fully open.
  _clutchInput = std::isnan(_clutchInput) ? 1 : Clamp01(_clutchInput);
}

// Gear -1 means reverse, which is stored as currentGear 0 with direction -1, so currentGear stays
// usable as an index into gears. The old gear and direction remain in force during the delay.
engine::Routine VehiclePhysics::ChangeGear(int gear) {
  changingGear = true;
  if (Settings().useTelemetry) engine::Log::Info("Shifted to: {}", gear);
  co_await engine::WaitForSeconds(gearShiftingDelay);
  const int newDirection = gear == -1 ? -1 : 1;
  currentGear = gear == -1 ? 0 : gear;
  direction = NGear ? 0 : newDirection;
  changingGear = false;
}

void VehiclePhysics::GearShiftUp() {
  if (currentGear < static_cast<int>(gears.size()) - 1 && !changingGear) {
    // From reverse, the next gear up is the first one, index 0.
    StartRoutine(ChangeGear(direction == -1 ? 0 : currentGear + 1));
  }
}

void VehiclePhysics::GearShiftDown() {
  // From the first gear this requests -1, which ChangeGear takes as reverse.
  if (currentGear >= 0) StartRoutine(ChangeGear(currentGear - 1));
}

void VehiclePhysics::GearShiftTo(int gear) {
  if (gear >= -1 && gear < static_cast<int>(gears.size()) && gear != currentGear) StartRoutine(ChangeGear(gear));
}

void VehiclePhysics::StartEngine(bool instantStart) {
  if (!instantStart) return;
  engineRunning = true;
  _fuelInput = 1;
}

void VehiclePhysics::KillEngine() {
  engineRunning = false;
  _fuelInput = 0;
}

void VehiclePhysics::KillOrStartEngine() {
  if (engineRunning) KillEngine();
}

/// Cuts the throttle at the red line and releases it 1 % below, so the engine bounces instead of buzzing.
void VehiclePhysics::RevLimiter() {
  // Between the two limits _cutGas keeps its state. With a red line of 7000 rpm, the cut starts at
  // 7000 and lasts until the engine falls below 6930.
  if (useRevLimiter && engineRPM >= maxEngineRPM) {
    _cutGas = true;
  } else if (engineRPM < kLimiterRelease * maxEngineRPM) {
    _cutGas = false;
  }
}

// Boost drains only with both inputs at 0.8 or more and over 5 units left. Any use restarts the
// timer, and refilling begins once it passes 3 seconds, at two thirds of the drain rate.
void VehiclePhysics::NOS() {
  if (!useNOS) return;
  const float dt = FixedStepLength();
  if (_boostInput >= 0.8F && _throttleInput >= 0.8F && NoS > 5) {
    NoS -= NoSConsumption * dt;
    NoSRegenerateTime = 0;
  } else {
    if (NoS < 100 && NoSRegenerateTime > 3) NoS += (NoSConsumption / 1.5F) * dt;
    NoSRegenerateTime += dt;
  }
}

void VehiclePhysics::Fuel() {
  if (!useFuelConsumption) return;
  // The negative divisor makes this a drain: 5000 rpm at a rate of 0.1 uses 0.05 units per second.
  // An empty tank zeroes _fuelInput, which stops the engine in Engine.
  fuelTank += (engineRPM / -10000) * fuelConsumptionRate * FixedStepLength();
  if (fuelTank < 0) {
    fuelTank = 0;
    _fuelInput = 0;
  } else {
    fuelTank = std::min(fuelTank, fuelTankCapacity);
    if (fuelTank <= 0) _fuelInput = 0;
  }
}

void VehiclePhysics::EngineHeat() {
  if (!useEngineHeat) return;
  const float dt = FixedStepLength();
  engineHeat += (engineRPM / 10000) * engineHeatRate * dt;
  // Strong cooling acts only above the threshold, with a tenth of it running all the time. At 6000
  // rpm, heat rate 1 and cool rate 2, the engine gains 0.4 per second below the threshold and
  // loses 1.6 above it, so it hovers there.
  if (engineHeat > engineCoolingWaterThreshold) engineHeat -= engineCoolRate * dt;
  engineHeat += (engineCoolRate / -10) * dt;
  engineHeat = engine::Clamp(engineHeat, 15.0F, 120.0F);
}
