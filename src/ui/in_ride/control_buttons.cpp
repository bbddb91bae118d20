/*
 * Turns pointer events into stored values: a press button holds 0 or 1, while a pedal keeps its
 * value in its slider. Releasing sends the sliders back to rest, 0 for a pedal and 0.5 for the
 * wheel icon.
 */
#include "ui/in_ride/control_buttons.h"

#include "engine/scene/application.h"

namespace InRideUI {

void ButtonPress::OnPointerDown(const engine::PointerEventData& /*e*/) { input = 1; }
void ButtonPress::OnPointerUp(const engine::PointerEventData& /*e*/) { input = 0; }

void ButtonPress::Update() {
  if (!mainShadow) return;
  const engine::Color& target = input > 0 ? onPressedColor : defaultColor;
  // At 12 per second a frame of 1/60 s covers a fifth of the remaining way. The clamp makes a
  // frame longer than 1/12 s land on the target colour instead of overshooting it.
  const float k = engine::Clamp01(engine::Time::deltaTime() * lerpMultiplier);
  mainShadow->color = engine::Lerp(mainShadow->color, target, k);
}

void UISensitivePedal::OnEnable() {
  if (slider) slider->SetValue(0);
}

void UISensitivePedal::OnPointerUp(const engine::PointerEventData& /*e*/) {
  if (isActiveAndEnabled() && slider) slider->SetValue(0);
}

void SensitivePedalAreaExpander::OnPointerEnter(const engine::PointerEventData& /*e*/) {
  if (sensitivePedal && sensitivePedal->slider) sensitivePedal->slider->SetValue(1);
}

void AnimatedHandbrake_UI::OnPointerDown(const engine::PointerEventData& /*e*/) {
  transform().SetLocalRotation(onPushAngle);
}
void AnimatedHandbrake_UI::OnPointerUp(const engine::PointerEventData& /*e*/) {
  transform().SetLocalRotation(defaultAngle);
}

void SteeringWheel_UI::OnPointerUp(const engine::PointerEventData& /*e*/) {
  if (slider) slider->SetValue(0.5F);
}

void SteeringWheel_UI::OnSliderValueChanged(float value) {
  if (!steeringWheelIconTransform) return;
  const engine::Quaternion turn = engine::AngleAxis(value * multiply, engine::Vector3{0, 0, 1});
  steeringWheelIconTransform->SetLocalRotation(steeringWheelIconTransform->localRotation() * turn);
}

}  // namespace InRideUI
