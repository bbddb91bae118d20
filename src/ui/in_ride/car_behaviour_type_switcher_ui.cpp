/*
 * Applies one of two driving presets through the scene-wide physics manager and recolours both
 * buttons to match. The two setters differ only in the preset and in which side they pass as
 * chosen.
 */
#include "ui/in_ride/car_behaviour_type_switcher_ui.h"

#include "app_services/ui_shared/ui_colors.h"
#include "vehicle_physics/companions/vehicle_physics_scene_manager.h"

namespace InRideUI {

void CarBehaviourTypeSwitcher_UI::SetDriftBehaviourType() {
  VehiclePhysicsSceneManager::SetBehavior(kDriftPreset);
  ShowChosen(driftTypeText.get(), driftButtonImage.get(), racingTypeText.get(), racingButtonImage.get());
}

void CarBehaviourTypeSwitcher_UI::SetRacingBehaviourType() {
  VehiclePhysicsSceneManager::SetBehavior(kRacingPreset);
  ShowChosen(racingTypeText.get(), racingButtonImage.get(), driftTypeText.get(), driftButtonImage.get());
}

// Both sides are painted on each call, so the earlier choice needs no memory. Missing widgets are
// skipped one by one.
void CarBehaviourTypeSwitcher_UI::ShowChosen(engine::Text* chosenText, engine::Image* chosenImage,
                                             engine::Text* otherText, engine::Image* otherImage) {
  if (chosenText) chosenText->color = UIShared::UIColors::blackText;
  if (chosenImage) chosenImage->color = {1, 1, 1, 1};
  if (otherText) otherText->color = UIShared::UIColors::whiteText;
  if (otherImage) otherImage->color = {0, 0, 0, 1};
}

}  // namespace InRideUI
