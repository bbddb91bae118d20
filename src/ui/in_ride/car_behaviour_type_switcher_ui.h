#pragma once
/// The test drive's switch between the drift and the racing driving presets; the pressed side shows dark text on
/// a white face, the other light text on black.
#include "cars/configuring/on_visible_car_changed_behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace InRideUI {

class CarBehaviourTypeSwitcher_UI : public Car::Management::OnVisibleCarChangedBehaviour {
 public:
  static constexpr int kDriftPreset = 0;
  static constexpr int kRacingPreset = 1;

  engine::Ref<engine::Text> driftTypeText;
  engine::Ref<engine::Text> racingTypeText;
  engine::Ref<engine::Image> driftButtonImage;
  engine::Ref<engine::Image> racingButtonImage;

  void SetDriftBehaviourType();
  void SetRacingBehaviourType();

 private:
  void ShowChosen(engine::Text* chosenText, engine::Image* chosenImage, engine::Text* otherText,
                  engine::Image* otherImage);
};

}  // namespace InRideUI
