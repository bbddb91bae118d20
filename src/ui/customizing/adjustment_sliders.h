#pragma once
/// The thirteen fine-tuning sliders. The ten per-axle sliders differ only in the value they read, the value they
/// write and how their text shows it; the two seven-step sliders set the springs or the dampers of both axles
/// together; the brake-balance slider sets the rear share of the brake force.
#include <string_view>

#include "ui/customizing/car_component_adjustment_slider_base.h"

class VehiclePhysics;

namespace Car::Management {
class CarEntityConfiguring;
}

namespace UserInterfaceInteraction::CarCustomizing {

/// One per-axle set-up value: how it is read from the car, written to it, and shown.
struct AxleAdjustment {
  float (*read)(const VehiclePhysics&);
  void (*write)(Car::Management::CarEntityConfiguring&, float);
  float textOrigin;             // subtracted before scaling for the text
  float textScale;              // text units per physics unit
  std::string_view textFormat;  // "{0:0}" or "{0:1}"
};

/// A slider whose value is the physics value itself.
class AxleAdjustmentSlider : public CarComponentAdjustmentSliderBase {
 public:
  void FitSliderValueAndTextToCarComponentValue() override;
  void AdjustComponent(float value) override;
  void UpdateSliderValueText(float value) override;
  /// The text shown for a slider value.
  std::string ValueText(float value) const;

 protected:
  explicit AxleAdjustmentSlider(const AxleAdjustment& adjustment) : _adjustment(adjustment) {}

 private:
  const AxleAdjustment& _adjustment;
};

class FrontWheelBaseWidthAdjustment : public AxleAdjustmentSlider {
 public:
  FrontWheelBaseWidthAdjustment();
};
class RearWheelBaseWidthAdjustment : public AxleAdjustmentSlider {
 public:
  RearWheelBaseWidthAdjustment();
};
class FrontSuspensionDistanceAdjustment : public AxleAdjustmentSlider {
 public:
  FrontSuspensionDistanceAdjustment();
};
class RearSuspensionDistanceAdjustment : public AxleAdjustmentSlider {
 public:
  RearSuspensionDistanceAdjustment();
};
class FrontSuspensionSpringAdjustment : public AxleAdjustmentSlider {
 public:
  FrontSuspensionSpringAdjustment();
};
class RearSuspensionSpringAdjustment : public AxleAdjustmentSlider {
 public:
  RearSuspensionSpringAdjustment();
};
class FrontSuspensionDampingAdjustment : public AxleAdjustmentSlider {
 public:
  FrontSuspensionDampingAdjustment();
};
class RearSuspensionDampingAdjustment : public AxleAdjustmentSlider {
 public:
  RearSuspensionDampingAdjustment();
};
class FrontCamberAngleAdjustment : public AxleAdjustmentSlider {
 public:
  FrontCamberAngleAdjustment();
};
class RearCamberAngleAdjustment : public AxleAdjustmentSlider {
 public:
  RearCamberAngleAdjustment();
};

/// A seven-step slider (positions -3 to 3) that sets one value on both axles: value = (step + stepsBelow) x unit.
struct BothAxlesStepAdjustment {
  float (*readFront)(const VehiclePhysics&);
  void (*write)(Car::Management::CarEntityConfiguring&, float);  // writes both axles
  float unit;                                                    // physics units per step
  float stepsBelow;                                              // steps between a value of 0 and position 0
};

class BothAxlesStepSlider : public CarComponentAdjustmentSliderBase {
 public:
  void FitSliderValueAndTextToCarComponentValue() override;
  void AdjustComponent(float value) override;
  /// These sliders show no number.
  void UpdateSliderValueText(float) override {}

  /// Slider position of a front value, clamped to -3..3 and not rounded to a step.
  float PositionOf(float frontValue) const;
  /// The value a position writes to both axles.
  float ValueAt(float position) const;

 protected:
  explicit BothAxlesStepSlider(const BothAxlesStepAdjustment& adjustment) : _adjustment(adjustment) {}

 private:
  const BothAxlesStepAdjustment& _adjustment;
};

/// Springs of both axles: 25,000 to 100,000 over the seven steps.
class SpringStiffnessAdjustment : public BothAxlesStepSlider {
 public:
  SpringStiffnessAdjustment();
};
/// Dampers of both axles: 500 to 3,500 over the seven steps.
class SuspensionDampingAdjustment : public BothAxlesStepSlider {
 public:
  SuspensionDampingAdjustment();
};

/// The brake balance; the slider's value (0 to 1) is the rear share.
class BrakeBalanceAdjustment : public CarComponentAdjustmentSliderBase {
 public:
  engine::Ref<engine::Text> frontFactorText;  // % of the brake force on the front axle
  engine::Ref<engine::Text> rearFactorText;   // % on the rear axle

  void FitSliderValueAndTextToCarComponentValue() override;
  void AdjustComponent(float value) override;
  void UpdateSliderValueText(float value) override { AdjustComponent(value); }

 private:
  void UpdateBrakeBalanceText(float frontFactor, float rearFactor);
};

}  // namespace UserInterfaceInteraction::CarCustomizing
