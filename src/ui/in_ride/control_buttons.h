#pragma once
/// The small parts the on-screen car controls are made of: a press button that reads 1 while held, an analog pedal
/// that follows the finger and springs back, an area that floors its pedal when a finger slides in, the handbrake
/// lever that tilts while pulled, and a decorative steering-wheel icon.
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/slider.h"

namespace InRideUI {

class ButtonPress : public engine::Component, public engine::PointerHandler {
 public:
  float input = 0;  // 1 while pressed, 0 after release
  engine::Ref<engine::DropShadow> mainShadow;
  engine::Color defaultColor{0.698F, 0.698F, 0.698F, 0};
  engine::Color onPressedColor{1, 1, 1, 0.8F};
  float lerpMultiplier = 12;  // per second: how fast the shadow follows the press

  void SetInputValue(float value) { input = value; }
  void OnPointerDown(const engine::PointerEventData& e) override;
  void OnPointerUp(const engine::PointerEventData& e) override;

 protected:
  void Update() override;
};

class UISensitivePedal : public engine::Component, public engine::PointerHandler {
 public:
  engine::Ref<engine::GameObject> pedalGO;
  engine::Ref<engine::Slider> slider;  // 0..1, the pedal value

  void OnPointerUp(const engine::PointerEventData& e) override;

 protected:
  /// A pedal that comes back into view starts released: its finger may have lifted while it was hidden.
  void OnEnable() override;
};

class SensitivePedalAreaExpander : public engine::Component, public engine::PointerHandler {
 public:
  engine::Ref<UISensitivePedal> sensitivePedal;

  void OnPointerEnter(const engine::PointerEventData& e) override;
};

class AnimatedHandbrake_UI : public engine::Component, public engine::PointerHandler {
 public:
  engine::Quaternion defaultAngle{1, 0, 0, 0};
  engine::Quaternion onPushAngle = engine::Euler({0, 0, -7});

  void OnPointerDown(const engine::PointerEventData& e) override;
  void OnPointerUp(const engine::PointerEventData& e) override;
};

/// Turns its icon with its slider; it does not steer the car.
class SteeringWheel_UI : public engine::Component, public engine::PointerHandler {
 public:
  float multiply = 1;  // degrees of icon turn per unit of slider value, on every change
  engine::Transform* steeringWheelIconTransform = nullptr;  // a transform of the same screen
  engine::Ref<engine::Slider> slider;                       // 0..1, at rest 0.5

  void OnPointerUp(const engine::PointerEventData& e) override;
  /// The slider's change handler.
  void OnSliderValueChanged(float value);
};

}  // namespace InRideUI
