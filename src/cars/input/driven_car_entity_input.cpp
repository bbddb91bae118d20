/*
 * Passes gamepad actions on to whichever car is driven. Start takes the shared actions, attaches
 * the handlers once and then follows the driven car and the gamepad setting through subscriptions.
 * Pedals, handbrake and gear shifts are written to the car straight from their handlers, while
 * steering takes two steps: the handlers store a target, and Update moves the car's steering
 * towards it frame by frame.
 */
#include "cars/input/driven_car_entity_input.h"

#include <cmath>

#include "app_services/profile/local_user_runtime_profile.h"
#include "app_services/settings/game_settings.h"
#include "cars/configuring/car_entity_reader.h"
#include "cars/input/input_master.h"
#include "cars/input/input_system_management.h"
#include "engine/input/input_actions.h"
#include "engine/scene/application.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/single_instance.h"
#include "vehicle_physics/vehicle_physics.h"

namespace Car::Management {

using Context = engine::InputAction::CallbackContext;

DrivenCarEntityInput& DrivenCarEntityInput::Instance() { return engine::Instance<DrivenCarEntityInput>(); }

void DrivenCarEntityInput::Start() {
  // The whole hierarchy up to the root is kept across scene loads, so the subscriptions made below
  // last until OnDestroy removes them.
  engine::DontDestroyOnLoad(transform().root().gameObject());
  _inputMaster = InputSystemManagement::Instance().GetInputMaster();
  // This needs _inputMaster, which the line above sets, because it takes the gamepad actions from
  // it.
  AttachHandlers();
  _carSubscription = UserProfile::LocalUserRuntimeProfile::OnDrivenCarChanged().Add(
      *this, [this](CarEntityReader* reader) { ChangeCarPhysicsReference(reader); });
  if (CarEntityReader* driven = UserProfile::LocalUserRuntimeProfile::DrivenCar()) ChangeCarPhysicsReference(driven);
  _settingSubscription = Settings::GameSettings::OnGamepadSupportChanged().Add(
      *this, [this](bool value) { OnGamepadSupportChanged(value); });
}

void DrivenCarEntityInput::OnDestroy() {
  UserProfile::LocalUserRuntimeProfile::OnDrivenCarChanged().Remove(_carSubscription);
  Settings::GameSettings::OnGamepadSupportChanged().Remove(_settingSubscription);
}

void DrivenCarEntityInput::AttachHandlers() {
  const InputMaster::CAR_INPUT_GAMEPADActions gamepad = _inputMaster->CAR_INPUT_GAMEPAD();
  // Wraps a write to the car as an action handler. The car is looked up when the action fires, not
  // when the handler is attached, so one set of handlers serves each new driven car, and input
  // without a car is dropped.
  auto with = [this](auto write) {
    return [this, write](const Context& context) {
      if (VehiclePhysics* car = drivenCarPhysics.get()) write(*car, context.ReadValue());
    };
  };
  gamepad.Throttle().performed.Add(*this, with([](VehiclePhysics& car, float v) { car.inputs.SetThrottleInput(v); }));
  // The release writes a plain 0 rather than the reported value, so the pedal ends fully up.
  gamepad.Throttle().canceled.Add(*this, with([](VehiclePhysics& car, float) { car.inputs.SetThrottleInput(0); }));
  gamepad.Brake().performed.Add(*this, with([](VehiclePhysics& car, float v) { car.inputs.SetBrakeInput(v); }));
  gamepad.Brake().canceled.Add(*this, with([](VehiclePhysics& car, float) { car.inputs.SetBrakeInput(0); }));
  gamepad.Handbrake().performed.Add(*this, with([](VehiclePhysics& car, float) { car.inputs.SetHandbrakeInput(1); }));
  gamepad.Handbrake().canceled.Add(*this, with([](VehiclePhysics& car, float) { car.inputs.SetHandbrakeInput(0); }));
  // Gear shifts have no canceled handler: a press shifts once, and letting go does nothing.
  gamepad.GearUp().performed.Add(*this, with([](VehiclePhysics& car, float) { car.GearShiftUp(); }));
  gamepad.GearDown().performed.Add(*this, with([](VehiclePhysics& car, float) { car.GearShiftDown(); }));
  // Only the target is stored here. Writing it to the car directly would make the steering jump
  // and bypass the speed limit in Update.
  gamepad.SteeringWheel().performed.Add(*this, [this](const Context& context) {
    if (!drivenCarPhysics) return;
    _isSteering = context.ReadValue() != 0;
    _steerInput = context.ReadValue();
  });
  gamepad.SteeringWheel().canceled.Add(*this, [this](const Context&) {
    if (!drivenCarPhysics) return;
    _steerInput = 0;
    _isSteering = false;
  });
}

void DrivenCarEntityInput::Update() {
  // Only while the gamepad owns the car (support on and its map enabled, so a pad is connected): otherwise the
  // on-screen controls write the steering, and this would pull it back to the centre.
  if (!_drivenCarIsSet || !_gamepadIsSupport || !_inputMaster || !_inputMaster->CAR_INPUT_GAMEPAD().enabled()) return;
  VehiclePhysics* car = drivenCarPhysics.get();
  if (!car) return;
  const float target = _isSteering ? _steerInput : 0;
  const float current = car->inputs.SteerInput();
  const float step = engine::Time::deltaTime() * kSteeringSpeed;
  // Moves by at most one step and lands exactly on the target once it is within reach, so the
  // value does not swing around it. With a frame of 0.02 s the step is 0.06: steering at 0 with
  // target 1 goes to 0.06, and at 0.97 it goes straight to 1. The full way from 0 to 1 takes about
  // a third of a second.
  const float next = std::fabs(target - current) <= step ? target : current + (target > current ? step : -step);
  car->inputs.SetSteerInput(next);
}

void DrivenCarEntityInput::ChangeCarPhysicsReference(CarEntityReader* reader) {
  // A null reader is ignored, so the former car stays the one that receives input.
  if (!reader) return;
  drivenCarPhysics = &reader->CarPhysics();
  _drivenCarIsSet = true;
}

void DrivenCarEntityInput::OnGamepadSupportChanged(bool value) { _gamepadIsSupport = value; }

}  // namespace Car::Management
