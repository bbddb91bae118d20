/*
 * Feeds the on-screen driving controls into the driven car's physics and shows the controls that
 * fit the settings. Start subscribes to car, settings and device events and then replays the
 * current values through the same handlers. The handlers set the visible panels, the pedal type
 * and one steering flag; FixedUpdate reads these on each physics step and writes throttle, brake,
 * handbrake and steering. While a gamepad drives, the touch panel is hidden and FixedUpdate writes
 * nothing.
 */
#include "ui/in_ride/car_control_ui.h"

#include <algorithm>
#include <cmath>

#include "app_services/profile/local_user_runtime_profile.h"
#include "app_services/settings/game_settings.h"
#include "cars/configuring/car_entity_reader.h"
#include "engine/input/input.h"
#include "engine/scene/application.h"
#include "vehicle_physics/vehicle_physics.h"

namespace InRideUI {

using Settings::GameSettings;
using UserProfile::LocalUserRuntimeProfile;

// Subscriptions run from Start to OnDestroy and not with enabling, so a setting changed while this
// component is disabled still reaches it.
void CarControlUI::Start() {
  LocalUserRuntimeProfile::OnDrivenCarChanged().Add(*this, [this](auto* reader) { OnCarChanged(reader); });
  GameSettings::OnInputTypeChanged().Add(*this, [this](const auto& id) { OnInputTypeChanged(id); });
  GameSettings::OnUseSensitiveUIThrottlePedal().Add(*this, [this](bool on) { OnThrottleTypeChanged(on); });
  GameSettings::OnUseSensitiveUIBrakePedal().Add(*this, [this](bool on) { OnBrakeTypeChanged(on); });
  GameSettings::OnUseAutomaticGearboxChanged().Add(*this, [this](bool on) { OnUseAutomaticGearboxChanged(on); });
  GameSettings::OnGamepadSupportChanged().Add(*this, [this](bool on) { ProcessGamepadSupportUI(on); });
  if (engine::Input* input = engine::Input::Current()) {
    _deviceSubscription = input->onDeviceChange.Add(*this, [this](const engine::InputDevice& device, auto) {
      // Plugging in or pulling out a gamepad can change who drives, so the panels are chosen
      // again.
      if (device.kind == engine::DeviceKind::Gamepad) ShowControlPanels();
    });
  }

  OnCarChanged(LocalUserRuntimeProfile::DrivenCar());
  // Also applies the gamepad support setting, which is why that has no call of its own here.
  OnInputTypeChanged(GameSettings::GetInputTypeID());
  OnThrottleTypeChanged(GameSettings::GetUseSensitiveThrottle());
  OnBrakeTypeChanged(GameSettings::GetUseSensitiveBrake());
  OnUseAutomaticGearboxChanged(GameSettings::GetUseAutomaticGearbox());
}

void CarControlUI::OnDestroy() {
  LocalUserRuntimeProfile::OnDrivenCarChanged().RemoveAll(*this);
  GameSettings::OnInputTypeChanged().RemoveAll(*this);
  GameSettings::OnUseSensitiveUIThrottlePedal().RemoveAll(*this);
  GameSettings::OnUseSensitiveUIBrakePedal().RemoveAll(*this);
  GameSettings::OnUseAutomaticGearboxChanged().RemoveAll(*this);
  GameSettings::OnGamepadSupportChanged().RemoveAll(*this);
  // The input system may already be gone at teardown, so it is looked up again and tested.
  if (engine::Input* input = engine::Input::Current()) input->onDeviceChange.Remove(_deviceSubscription);
}

void CarControlUI::ResetCarInputFromUI() {
  // Puts these held buttons back to zero, so that a press does not carry on as input; unassigned
  // ones are skipped.
  for (const auto& button : {throttle, brakes, handbrake, steerLeft, steerRight}) {
    if (button) button->SetInputValue(0);
  }
}

void CarControlUI::GearUp() {
  if (_carPhysics) _carPhysics->GearShiftUp();
}

void CarControlUI::GearDown() {
  if (_carPhysics) _carPhysics->GearShiftDown();
}

// A null reader clears the physics pointer too; gear shifts and FixedUpdate then do nothing until
// another car arrives.
void CarControlUI::OnCarChanged(Car::Management::CarEntityReader* reader) {
  _carEntityReader = reader;
  _carPhysics = reader ? &reader->CarPhysics() : nullptr;
}

void CarControlUI::OnThrottleTypeChanged(bool state) {
  // The plain button and the sliding pedal exclude each other. FixedUpdate reads the button's
  // active flag to decide which one supplies the value, so this switch selects the input as well
  // as the look.
  if (throttle) throttle->gameObject().SetActive(!state);
  if (sensitiveThrottle && sensitiveThrottle->pedalGO) sensitiveThrottle->pedalGO->SetActive(state);
}

void CarControlUI::OnBrakeTypeChanged(bool state) {
  // Selects the brake's source in the same way as the throttle's.
  if (brakes) brakes->gameObject().SetActive(!state);
  if (sensitiveBrake && sensitiveBrake->pedalGO) sensitiveBrake->pedalGO->SetActive(state);
}

void CarControlUI::OnInputTypeChanged(const std::shared_ptr<Settings::InputTypeIDBase>& id) {
  // Comes before the null test, so the right panel shows even when no input type is set.
  ProcessGamepadSupportUI(GameSettings::GetGamepadSupport());
  if (!id) return;
  switch (id->Kind()) {
    case Settings::InputTypeKind::TouchButtons:
      SetTouchSpecificUI();
      break;
    case Settings::InputTypeKind::Gyro:
      SetGyroSpecificUI();
      break;
    case Settings::InputTypeKind::Joystick:
      SetJoystickSpecificUI();
      break;
    case Settings::InputTypeKind::SteeringWheel:
      SetSteeringWheelSpecificUI();
      break;
  }
}

void CarControlUI::OnUseAutomaticGearboxChanged(bool isAutomatic) {
  if (manualGearboxPedals) manualGearboxPedals->SetActive(!isAutomatic);
}

void CarControlUI::ProcessGamepadSupportUI(bool isSupported) {
  _gamepadSupport = isSupported;
  ShowControlPanels();
}

// The setting alone is not enough: at least one gamepad must be connected. With support on and no
// pad present, the touch controls stay in use.
bool CarControlUI::GamepadDrives() const {
  if (!_gamepadSupport) return false;
  const auto& pads = engine::Input::gamepads();
  return std::any_of(pads.begin(), pads.end(), [](const engine::Gamepad& pad) { return pad.connected; });
}

void CarControlUI::ShowControlPanels() {
  const bool gamepad = GamepadDrives();
  if (touchControlUIPanel) touchControlUIPanel->SetActive(!gamepad);
  if (gamepadUIPanel) gamepadUIPanel->SetActive(gamepad);
}

// This and the three setters below keep exactly one steering flag true by clearing the other
// three. FixedUpdate relies on that, since it takes the first flag it finds set.
void CarControlUI::SetTouchSpecificUI() {
  _gyroInputIsActive = _joystickInputIsActive = _steeringWheelIsActive = false;
  _touchInputIsActive = true;
  ShowSteeringPanels(true, false, false);
  MoveBrakeTo(touchBrakePedalPosition);
}

void CarControlUI::SetGyroSpecificUI() {
  _touchInputIsActive = _joystickInputIsActive = _steeringWheelIsActive = false;
  _gyroInputIsActive = true;
  // Tilting the device needs no steering widget, so all three panels are hidden, and the brake
  // gets a position of its own.
  ShowSteeringPanels(false, false, false);
  MoveBrakeTo(gyroBrakePedalPosition);
}

void CarControlUI::SetJoystickSpecificUI() {
  _gyroInputIsActive = _touchInputIsActive = _steeringWheelIsActive = false;
  _joystickInputIsActive = true;
  ShowSteeringPanels(false, true, false);
  MoveBrakeTo(touchBrakePedalPosition);
}

void CarControlUI::SetSteeringWheelSpecificUI() {
  _gyroInputIsActive = _touchInputIsActive = _joystickInputIsActive = false;
  _steeringWheelIsActive = true;
  ShowSteeringPanels(false, false, true);
  MoveBrakeTo(touchBrakePedalPosition);
}

void CarControlUI::ShowSteeringPanels(bool arrows, bool joystick, bool wheel) {
  if (steerArrows) steerArrows->SetActive(arrows);
  if (joystickUIPanel) joystickUIPanel->SetActive(joystick);
  if (steeringWheelUIPanel) steeringWheelUIPanel->SetActive(wheel);
}

// Copies the anchors along with the position, because an anchored position has meaning only
// relative to its anchors. The size is left alone.
void CarControlUI::MoveBrakeTo(const engine::Ref<engine::RectTransform>& place) {
  if (!brakeButtonRectTransform || !place) return;
  brakeButtonRectTransform->anchorMin = place->anchorMin;
  brakeButtonRectTransform->anchorMax = place->anchorMax;
  brakeButtonRectTransform->anchoredPosition = place->anchoredPosition;
}

void CarControlUI::FixedUpdate() {
  // Leaving early keeps the touch controls, idle at zero, from overwriting the gamepad's input.
  if (GamepadDrives() || !_carPhysics) return;
  const float dt = engine::Time::fixedDeltaTime();
  VehicleInputs& inputs = _carPhysics->inputs;

  // Tests the button's own flag as set by OnThrottleTypeChanged. With the button off or missing,
  // the slider is read; with neither, the throttle is zero.
  const bool throttleButton = throttle && throttle->gameObject().activeSelf();
  float throttleValue = 0;
  if (throttleButton) {
    throttleValue = throttle->input;
  } else if (sensitiveThrottle && sensitiveThrottle->slider) {
    throttleValue = sensitiveThrottle->slider->value();
  }
  inputs.SetThrottleInput(throttleValue);

  const bool brakeButton = brakes && brakes->gameObject().activeSelf();
  float brakeTarget = 0;
  if (brakeButton) {
    brakeTarget = brakes->input;
  } else if (sensitiveBrake && sensitiveBrake->slider) {
    brakeTarget = sensitiveBrake->slider->value();
  }
  // The throttle is set at once, but the brake moves toward its target by a limited step, starting
  // from the value the car now holds. The limit applies to releasing as well as to pressing.
  inputs.SetBrakeInput(engine::MoveTowards(inputs.BrakeInput(), brakeTarget, kBrakeRisePerSecond * dt));

  inputs.SetHandbrakeInput(handbrake ? handbrake->input : 0);

  if (_gyroInputIsActive) {
    // Sideways tilt is scaled directly, with no smoothing over time, unlike the arrows and the
    // joystick.
    inputs.SetSteerInput(engine::Input::acceleration().x * GameSettings::GetGyroSteeringSensitivity() *
                         kGyroSteerScale);
  } else if (_touchInputIsActive) {
    inputs.SetSteerInput(TouchSteer(dt));
  } else if (_joystickInputIsActive) {
    const float target = onScreenJoystick ? onScreenJoystick->horizontal() : 0;
    // Starts from the car's current steering, so the sensitivity is a speed: at 5 per second and a
    // step of 0.02 s, steering moves by at most 0.1.
    inputs.SetSteerInput(
        engine::MoveTowards(inputs.SteerInput(), target, dt * GameSettings::GetJoystickSteeringSensitivity()));
  } else if (_steeringWheelIsActive) {
    // The wheel widget's value is passed straight through; without a widget the steering is
    // centred.
    inputs.SetSteerInput(steeringWheelUI ? steeringWheelUI->input() : 0);
  }
}

// Builds up a steering value while an arrow is held and shapes it with a curve. It uses the car's
// physics without a test, so the caller must have made sure there is a car, as FixedUpdate does.
float CarControlUI::TouchSteer(float dt) {
  const float left = steerLeft ? steerLeft->input : 0;
  const float right = steerRight ? steerRight->input : 0;
  if (left > 0 || right > 0) {
    // With both arrows fully pressed the target is 1 - 1 = 0, so the value drifts back to the
    // middle instead of jumping.
    _touchSteeringInputTemp = engine::MoveTowards(_touchSteeringInputTemp, right - left,
                                                  dt * GameSettings::GetTouchSteeringButtonsSensitivity());
  } else {
    // Letting go of both arrows drops the stored value at once, so the next press builds up from
    // zero.
    _touchSteeringInputTemp = 0;
  }
  // A drifting car gets a curve of its own. The choice is made anew on each step, so the response
  // can change in the middle of a press.
  const engine::AnimationCurve& curve = _carPhysics->IsDriftingNow() ? touchSteeringCurve : touchSteeringBaseCurve;
  // The curves are read by magnitude, so one curve serves both directions.
  const float steer = curve.Evaluate(std::abs(_touchSteeringInputTemp));
  return left == 1 ? -steer : steer;
}

}  // namespace InRideUI
