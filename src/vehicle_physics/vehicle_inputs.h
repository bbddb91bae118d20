#pragma once
/// What the driver asks of one car: pedals, handbrake and nitrous 0 to 1, steering -1 (full left) to 1 (full right).
/// Input producers write it through the setters, which clamp; the car controller only reads it.
#include "engine/assets/json_record.h"

class VehicleInputs {
 public:
  float ThrottleInput() const { return _throttleInput; }
  void SetThrottleInput(float v) { _throttleInput = Pedal(v); }
  float BrakeInput() const { return _brakeInput; }
  void SetBrakeInput(float v) { _brakeInput = Pedal(v); }
  float HandbrakeInput() const { return _handbrakeInput; }
  void SetHandbrakeInput(float v) { _handbrakeInput = Pedal(v); }
  float BoostInput() const { return _boostInput; }
  void SetBoostInput(float v) { _boostInput = Pedal(v); }
  float SteerInput() const { return _steerInput; }
  void SetSteerInput(float v) { _steerInput = v < -1 ? -1.0F : (v < 1 ? v : 1.0F); }
  /// No producer writes the clutch: it keeps the template's value.
  float ClutchInput() const { return _clutchInput; }

  int gearInput = 0;  // declared; read by nothing

 private:
  static float Pedal(float v) { return v < 0 ? 0.0F : (v < 1 ? v : 1.0F); }

  float _throttleInput = 0;
  float _brakeInput = 0;
  float _handbrakeInput = 0;
  float _clutchInput = 0;
  float _steerInput = 0;
  float _boostInput = 0;

 public:
  ZARVO_JSON_FIELDS(VehicleInputs, _throttleInput, _brakeInput, _handbrakeInput, _clutchInput, _steerInput, _boostInput,
                    gearInput)
};
