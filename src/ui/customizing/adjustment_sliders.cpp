/*
 * Ties the tuning sliders to the car: values are read from CarPhysics() and written through
 * CarEntityConfiguring(), both reached by carEntityReader. The constant records hold what differs
 * between sliders of one kind, so the per-axle and the seven-step sliders each share one
 * implementation, while brake balance has its own. Fitting goes from car to slider,
 * AdjustComponent from slider to car and then to the text. Seven-step and per-axle sliders set the
 * same springs and dampers, so a move of one can leave another out of date; that is why both kinds
 * end a move with FitTheOtherSliders.
 */
#include "ui/customizing/adjustment_sliders.h"

#include <string>

#include "cars/configuring/car_entity_configuring.h"
#include "cars/configuring/car_entity_reader.h"
#include "engine/core/text_format.h"
#include "engine/math/math.h"
#include "vehicle_physics/vehicle_physics.h"

namespace UserInterfaceInteraction::CarCustomizing {

using Car::Management::CarEntityConfiguring;

namespace {

// What each per-axle slider reads, writes and shows (text = (value - origin) x scale).
constexpr AxleAdjustment kFrontWheelbaseWidth{[](const VehiclePhysics& p) { return p.m_frontWheelbaseWidth; },
                                              [](CarEntityConfiguring& c, float v) { c.FrontWheelbaseWidth(v); }, 0,
                                              100, "{0:0}"};
constexpr AxleAdjustment kRearWheelbaseWidth{[](const VehiclePhysics& p) { return p.m_rearWheelbaseWidth; },
                                             [](CarEntityConfiguring& c, float v) { c.RearWheelbaseWidth(v); }, 0, 100,
                                             "{0:0}"};
// Travel shows the centimetres above the shortest suspension, 0.2 m.
constexpr AxleAdjustment kFrontSuspensionDistance{
    [](const VehiclePhysics& p) { return p.FrontSuspensionDistance(); },
    [](CarEntityConfiguring& c, float v) { c.FrontSuspensionsDistance(v); }, 0.2F, 100, "{0:0}"};
// The origin shifts only the text: a travel of 0.35 reads (0.35 - 0.2) x 100 = 15, while the
// slider itself is given the plain 0.35.
constexpr AxleAdjustment kRearSuspensionDistance{[](const VehiclePhysics& p) { return p.RearSuspensionDistance(); },
                                                 [](CarEntityConfiguring& c, float v) { c.RearSuspensionsDistance(v); },
                                                 0.2F, 100, "{0:0}"};
constexpr AxleAdjustment kFrontSuspensionSpring{[](const VehiclePhysics& p) { return p.FrontSuspensionSpring(); },
                                                [](CarEntityConfiguring& c, float v) { c.FrontSpring(v); }, 0, 100,
                                                "{0:1}"};
constexpr AxleAdjustment kRearSuspensionSpring{[](const VehiclePhysics& p) { return p.RearSuspensionSpring(); },
                                               [](CarEntityConfiguring& c, float v) { c.RearSpring(v); }, 0, 100,
                                               "{0:1}"};
constexpr AxleAdjustment kFrontSuspensionDamping{[](const VehiclePhysics& p) { return p.FrontSuspensionDamping(); },
                                                 [](CarEntityConfiguring& c, float v) { c.FrontDamping(v); }, 0, 100,
                                                 "{0:1}"};
constexpr AxleAdjustment kRearSuspensionDamping{[](const VehiclePhysics& p) { return p.RearSuspensionDamping(); },
                                                [](CarEntityConfiguring& c, float v) { c.RearDamping(v); }, 0, 100,
                                                "{0:1}"};
// Origin 0 and scale 1 show the angle as it is stored.
constexpr AxleAdjustment kFrontCamberAngle{[](const VehiclePhysics& p) { return p.FrontCamberAngle(); },
                                           [](CarEntityConfiguring& c, float v) { c.FrontCamberAngle(v); }, 0, 1,
                                           "{0:0}"};
constexpr AxleAdjustment kRearCamberAngle{[](const VehiclePhysics& p) { return p.RearCamberAngle(); },
                                          [](CarEntityConfiguring& c, float v) { c.RearCamberAngle(v); }, 0, 1,
                                          "{0:0}"};

// One step is 12,500 and the middle position lies five steps above zero: position 0 means 62,500,
// -3 means 25,000 and 3 means 100,000.
constexpr BothAxlesStepAdjustment kSpringStiffness{[](const VehiclePhysics& p) { return p.FrontSuspensionSpring(); },
                                                   [](CarEntityConfiguring& c, float v) {
                                                     c.FrontSpring(v);
                                                     c.RearSpring(v);
                                                   },
                                                   12'500, 5};
// Steps of 500 around 4 x 500 = 2,000: the ends of the slider mean 500 and 3,500.
constexpr BothAxlesStepAdjustment kSuspensionDamping{[](const VehiclePhysics& p) { return p.FrontSuspensionDamping(); },
                                                     [](CarEntityConfiguring& c, float v) {
                                                       c.FrontDamping(v);
                                                       c.RearDamping(v);
                                                     },
                                                     500, 4};

// Together with 0 these bounds make the seven whole positions. They must stay above minus the
// smallest stepsBelow, now 4, or the lowest position would write zero or less.
constexpr float kLowestStep = -3;
constexpr float kHighestStep = 3;

// Lets a slider work without its text object: an unassigned text is skipped.
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

// Per-axle sliders.

void AxleAdjustmentSlider::FitSliderValueAndTextToCarComponentValue() {
  // Without a reader there is no car to read, so slider and text keep what they show.
  if (!carEntityReader) return;
  const float value = _adjustment.read(carEntityReader->CarPhysics());
  ShowSliderValue(value);
  UpdateSliderValueText(value);
}

void AxleAdjustmentSlider::AdjustComponent(float value) {
  if (!carEntityReader) return;
  // The write has to come before FitTheOtherSliders: sliders are fitted by reading the car, and
  // would otherwise pick up the value from before the move.
  _adjustment.write(carEntityReader->CarEntityConfiguring(), value);
  UpdateSliderValueText(value);
  FitTheOtherSliders();
}

void AxleAdjustmentSlider::UpdateSliderValueText(float value) { SetText(sliderValueText, ValueText(value)); }

std::string AxleAdjustmentSlider::ValueText(float value) const {
  return engine::Format(_adjustment.textFormat, (value - _adjustment.textOrigin) * _adjustment.textScale);
}

// Each class only picks its record. The records are constants with static storage, so they outlive
// every slider built on them.
FrontWheelBaseWidthAdjustment::FrontWheelBaseWidthAdjustment() : AxleAdjustmentSlider(kFrontWheelbaseWidth) {}
RearWheelBaseWidthAdjustment::RearWheelBaseWidthAdjustment() : AxleAdjustmentSlider(kRearWheelbaseWidth) {}
FrontSuspensionDistanceAdjustment::FrontSuspensionDistanceAdjustment()
    : AxleAdjustmentSlider(kFrontSuspensionDistance) {}
RearSuspensionDistanceAdjustment::RearSuspensionDistanceAdjustment() : AxleAdjustmentSlider(kRearSuspensionDistance) {}
FrontSuspensionSpringAdjustment::FrontSuspensionSpringAdjustment() : AxleAdjustmentSlider(kFrontSuspensionSpring) {}
RearSuspensionSpringAdjustment::RearSuspensionSpringAdjustment() : AxleAdjustmentSlider(kRearSuspensionSpring) {}
FrontSuspensionDampingAdjustment::FrontSuspensionDampingAdjustment() : AxleAdjustmentSlider(kFrontSuspensionDamping) {}
RearSuspensionDampingAdjustment::RearSuspensionDampingAdjustment() : AxleAdjustmentSlider(kRearSuspensionDamping) {}
FrontCamberAngleAdjustment::FrontCamberAngleAdjustment() : AxleAdjustmentSlider(kFrontCamberAngle) {}
RearCamberAngleAdjustment::RearCamberAngleAdjustment() : AxleAdjustmentSlider(kRearCamberAngle) {}

// Seven-step sliders. They read the front axle only; the first move gives the rear axle the same value.

float BothAxlesStepSlider::PositionOf(float frontValue) const {
  // Inverse of ValueAt within the slider's range. A spring of 70,000 gives 70,000 / 12,500 - 5 =
  // 0.6, which is not rounded here; 150,000 gives 7 and is held at 3, so an out-of-range car shows
  // as the nearest end.
  return engine::Clamp(frontValue / _adjustment.unit - _adjustment.stepsBelow, kLowestStep, kHighestStep);
}

float BothAxlesStepSlider::ValueAt(float position) const {
  // Position 2 of the spring slider gives (2 + 5) x 12,500 = 87,500. Nothing is clamped here, so
  // the position must already lie within the slider's bounds.
  return (position + _adjustment.stepsBelow) * _adjustment.unit;
}

void BothAxlesStepSlider::FitSliderValueAndTextToCarComponentValue() {
  if (carEntityReader) ShowSliderValue(PositionOf(_adjustment.readFront(carEntityReader->CarPhysics())));
}

void BothAxlesStepSlider::AdjustComponent(float value) {
  if (!carEntityReader) return;
  _adjustment.write(carEntityReader->CarEntityConfiguring(), ValueAt(value));
  // The text is given the step position, not the physical value just written.
  UpdateSliderValueText(value);
  FitTheOtherSliders();
}

SpringStiffnessAdjustment::SpringStiffnessAdjustment() : BothAxlesStepSlider(kSpringStiffness) {}
SuspensionDampingAdjustment::SuspensionDampingAdjustment() : BothAxlesStepSlider(kSuspensionDamping) {}

// Brake balance.

void BrakeBalanceAdjustment::AdjustComponent(float value) {
  if (!carEntityReader) return;
  // The slider's value is the rear share. Rear is taken from front so that the pair adds up to 1:
  // a value of 0.4 writes 0.6 and 0.4, shown as 60 and 40.
  const float front = 1 - value;
  const float rear = 1 - front;
  carEntityReader->CarEntityConfiguring().BrakeBalance(front, rear);
  SetText(frontFactorText, engine::Format("{0:0}", front * 100));
  SetText(rearFactorText, engine::Format("{0:0}", rear * 100));
}

void BrakeBalanceAdjustment::FitSliderValueAndTextToCarComponentValue() {
  if (!carEntityReader) return;
  const engine::Vector2 balance = carEntityReader->CarPhysics().brakeBalance;
  // Reverses the step in AdjustComponent, from the front share alone: a front share of 0.7 puts
  // the slider at 0.3. The texts use both stored shares, so they show the car's own numbers even
  // if those do not add up to 1.
  ShowSliderValue(1 - balance.x);
  UpdateBrakeBalanceText(balance.x, balance.y);
}

void BrakeBalanceAdjustment::UpdateBrakeBalanceText(float frontFactor, float rearFactor) {
  SetText(frontFactorText, engine::Format("{0:0}", frontFactor * 100));
  SetText(rearFactorText, engine::Format("{0:0}", rearFactor * 100));
}

}  // namespace UserInterfaceInteraction::CarCustomizing
