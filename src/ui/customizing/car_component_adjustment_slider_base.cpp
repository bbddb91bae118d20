/*
 * Keeps a slider showing the value of the car on show. Start covers a car that is already set,
 * OnCarChanged one that arrives later, and both skip the subclass's fit while there is no car.
 */
#include "ui/customizing/car_component_adjustment_slider_base.h"

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace UserInterfaceInteraction::CarCustomizing {

engine::Ref<engine::Slider> CarComponentAdjustmentSliderBase::RefTo(engine::Slider* slider) {
  // The slider's own `handle` field hides Object::handle(), so the reference is made through its Object base.
  return slider ? engine::Ref<engine::Slider>(slider, static_cast<const engine::Object&>(*slider)) : nullptr;
}

void CarComponentAdjustmentSliderBase::Awake() {
  if (!adjustmentSlider) adjustmentSlider = RefTo(GetComponent<engine::Slider>());
}

void CarComponentAdjustmentSliderBase::Start() {
  if (carEntityReader) FitSliderValueAndTextToCarComponentValue();
}

void CarComponentAdjustmentSliderBase::OnCarChanged(Car::Management::CarEntityReader* reader) {
  OnVisibleCarChangedBehaviour::OnCarChanged(reader);
  if (reader) FitSliderValueAndTextToCarComponentValue();
}

void CarComponentAdjustmentSliderBase::ShowSliderValue(float value) {
  if (adjustmentSlider) adjustmentSlider->SetValueWithoutNotify(value);
}

void CarComponentAdjustmentSliderBase::FitTheOtherSliders() {
  for (CarComponentAdjustmentSliderBase* slider : engine::FindObjectsOfType<CarComponentAdjustmentSliderBase>()) {
    // This slider is left out because it already stands at the value being written, and sliders
    // tied to another reader have nothing to update. A fit that moves its slider through
    // ShowSliderValue raises no event, so the loop does not start further writes.
    if (slider != this && slider->carEntityReader == carEntityReader)
      slider->FitSliderValueAndTextToCarComponentValue();
  }
}

}  // namespace UserInterfaceInteraction::CarCustomizing
