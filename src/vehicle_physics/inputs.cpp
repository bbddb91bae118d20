// The car controller's per-frame input processing: the driver's record becomes the processed inputs that the
// following physics steps use.
#include "engine/scene/application.h"
#include "vehicle_physics/vehicle_physics.h"
#include "vehicle_physics/vehicle_physics_settings.h"

using engine::Clamp;
using engine::Clamp01;

// Runs first in Update(). With externalController set, the first block is skipped and the fields
// keep what was written to them; the fuel, gear-change, nitrous and range rules at the end apply
// either way.
void VehiclePhysics::Inputs() {
  const float dt = engine::Time::deltaTime();
  if (!externalController) {
    if (!canControl) {
      _throttleInput = _brakeInput = _steerInput = _boostInput = 0;
      _handbrakeInput = 1;
    } else {
      const bool blocked = changingGear || _cutGas;
      if (automaticGear() && !semiAutomaticGear) {
        // In reverse the pedals swap roles: the brake pedal drives and the accelerator brakes.
        const bool forward = direction == 1;
        _throttleInput = blocked ? 0 : Clamp01(forward ? inputs.ThrottleInput() : inputs.BrakeInput());
        _brakeInput = _cutGas ? 0 : Clamp01(forward ? inputs.BrakeInput() : inputs.ThrottleInput());
      } else {
        _throttleInput = blocked ? 0 : inputs.ThrottleInput();
        _brakeInput = Clamp01(inputs.BrakeInput());
      }

      const float target = inputs.SteerInput() + counterSteerInput;
      const float lockShare = maxSteerAngle != 0 ? Clamp01(steerAngle / maxSteerAngle) : 0;
      // The smaller the current lock, the faster the input moves. With dt 0.02 and a factor of
      // 0.7, full lock allows 0.07 a frame; a lock of 10 out of 50 gives a share of 0.2 and 0.126
      // a frame.
      const float rate = dt * steeringSensitivityFactor * (10 - 5 * lockShare);
      _steerInput = engine::MoveTowards(_steerInput, target, rate);
      SteeringAssistance();

      _boostInput = inputs.BoostInput();
      _handbrakeInput = inputs.HandbrakeInput();
      if (!Settings().useAutomaticClutch) _clutchInput = NGear ? 1 : inputs.ClutchInput();
    }
  }
  if (_fuelInput <= 0) {
    engineRunning = false;
    _throttleInput = 0;
  }
  if (changingGear || _cutGas) _throttleInput = 0;
  // Tested after the throttle cuts above, so a gear change or a lack of fuel input stops the boost
  // too.
  if (!(useNOS && NoS >= 5 && _throttleInput >= 0.75F)) _boostInput = 0;
  _throttleInput = Clamp01(_throttleInput);
  _brakeInput = Clamp01(_brakeInput);
  _handbrakeInput = Clamp01(_handbrakeInput);
  _boostInput = Clamp01(_boostInput);
  // The target adds counterSteerInput to the driver's steering, so the sum can pass full lock.
  _steerInput = Clamp(_steerInput, -1.0F, 1.0F);
}
