#pragma once
/// The on-screen car controls of every ride screen. Each physics step it turns the pedals, the buttons and the
/// chosen steering (device tilt, two steer buttons, a joystick or a wheel) into the driven car's driver inputs, and
/// it follows the player's control settings. While gamepad support is on and a gamepad is connected, the gamepad
/// drives: the touch controls hide and this writes nothing. Without a connected gamepad the touch controls drive
/// whatever the setting, so that unplugging the pad mid-ride never leaves the car without controls.
#include <memory>

#include "app_services/settings/input_type_id.h"
#include "engine/math/curve.h"
#include "engine/scene/component.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/steering_wheel.h"
#include "rides/sessions/ride_screen_parts.h"
#include "ui/in_ride/control_buttons.h"

class VehiclePhysics;
namespace Car::Management {
class CarEntityReader;
}

namespace InRideUI {

class CarControlUI : public engine::Component, public Gameplay::Sessions::ICarControlUI {
 public:
  /// How hard full braking comes in: the brake rises by at most this per second (full in a third of a second).
  static constexpr float kBrakeRisePerSecond = 3;
  /// Tilt steer per unit of sideways acceleration and of sensitivity.
  static constexpr float kGyroSteerScale = 0.5F;

  engine::AnimationCurve touchSteeringBaseCurve;  // steer from the touch ramp (0..1) while not drifting
  engine::AnimationCurve touchSteeringCurve;      // the same while drifting
  engine::Ref<ButtonPress> throttle;
  engine::Ref<UISensitivePedal> sensitiveThrottle;
  engine::Ref<UISensitivePedal> sensitiveBrake;
  engine::Ref<engine::SteeringWheel> steeringWheelUI;
  engine::Ref<ButtonPress> brakes;
  engine::Ref<ButtonPress> handbrake;
  engine::Ref<ButtonPress> steerLeft;
  engine::Ref<ButtonPress> steerRight;
  engine::Ref<engine::GameObject> touchControlUIPanel;
  engine::Ref<engine::GameObject> gamepadUIPanel;
  engine::Ref<engine::GameObject> joystickUIPanel;
  engine::Ref<engine::GameObject> steeringWheelUIPanel;
  engine::Ref<engine::Joystick> onScreenJoystick;
  engine::Ref<engine::GameObject> steerArrows;
  engine::Ref<engine::GameObject> manualGearboxPedals;
  engine::Ref<engine::RectTransform> brakeButtonRectTransform;
  engine::Ref<engine::RectTransform> touchBrakePedalPosition;  // the brake's place for touch, joystick and wheel
  engine::Ref<engine::RectTransform> gyroBrakePedalPosition;   // the brake's place for tilt

  /// Lets go of the five press buttons; the next physics step writes them through.
  void ResetCarInputFromUI() override;
  void GearUp();
  void GearDown();

  virtual void OnCarChanged(Car::Management::CarEntityReader* reader);
  virtual void OnThrottleTypeChanged(bool state);
  virtual void OnBrakeTypeChanged(bool state);
  virtual void OnInputTypeChanged(const std::shared_ptr<Settings::InputTypeIDBase>& id);
  virtual void OnUseAutomaticGearboxChanged(bool isAutomatic);
  void ProcessGamepadSupportUI(bool isSupported);
  /// True while the gamepad, not the touch controls, drives the car.
  bool GamepadDrives() const;

  /// The touch-steer ramp, -1..1.
  float touchSteeringInput() const { return _touchSteeringInputTemp; }

 protected:
  void Start() override;
  void OnDestroy() override;
  void FixedUpdate() override;

 private:
  void ShowControlPanels();
  void SetTouchSpecificUI();
  void SetGyroSpecificUI();
  void SetJoystickSpecificUI();
  void SetSteeringWheelSpecificUI();
  void ShowSteeringPanels(bool arrows, bool joystick, bool wheel);
  void MoveBrakeTo(const engine::Ref<engine::RectTransform>& place);
  float TouchSteer(float dt);

  bool _gyroInputIsActive = false;
  bool _touchInputIsActive = false;
  bool _joystickInputIsActive = false;
  bool _steeringWheelIsActive = false;
  engine::Ref<Car::Management::CarEntityReader> _carEntityReader;
  engine::Ref<VehiclePhysics> _carPhysics;
  bool _gamepadSupport = false;
  float _touchSteeringInputTemp = 0;
  engine::SubscriptionId _deviceSubscription = 0;
};

}  // namespace InRideUI
