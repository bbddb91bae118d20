#pragma once
/// A fine-tuning slider of the garage: it follows the car on show, shows the car's current value whenever the car
/// changes, and on every move writes the new value through the car's configuring component, which applies it at
/// once and keeps it in the car's runtime tuning (stored when the player saves).
#include "cars/configuring/on_visible_car_changed_behaviour.h"
#include "engine/core/object.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace UserInterfaceInteraction::CarCustomizing {

class CarComponentAdjustmentSliderBase : public Car::Management::OnVisibleCarChangedBehaviour {
 public:
  /// None: the slider on the same object.
  engine::Ref<engine::Slider> adjustmentSlider;
  engine::Ref<engine::Text> sliderValueText;

  void OnCarChanged(Car::Management::CarEntityReader* reader) override;
  /// A reference to a slider (see the definition for why this is not a plain assignment).
  static engine::Ref<engine::Slider> RefTo(engine::Slider* slider);

  /// Shows the car's current value on the slider and its text, without writing to the car.
  virtual void FitSliderValueAndTextToCarComponentValue() = 0;
  /// Bound to the slider's value-changed event: the one path from the player's finger to the car.
  virtual void AdjustComponent(float value) = 0;
  virtual void UpdateSliderValueText(float value) = 0;

 protected:
  void Awake() override;
  void Start() override;

  /// Moves the slider without raising its event, so a fit never writes back to the car.
  void ShowSliderValue(float value);
  /// After a write: every other slider of the same car shows the car's values again, since one value can move
  /// several sliders (a both-axles step sets the front and the rear; a front value moves the both-axles step).
  void FitTheOtherSliders();
};

}  // namespace UserInterfaceInteraction::CarCustomizing
