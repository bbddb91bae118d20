#pragma once
/// The garage's sub-screens, each built into the garage canvas and registered with the navigator under the name of
/// the control that opens it.
#include <string>

#include "engine/scene/transform.h"
#include "scenes/garage/garage_camera.h"
#include "scenes/garage/garage_hooks.h"
#include "scenes/garage/garage_navigator.h"

namespace Car::Management {
class LobbyCarEntityInstancing;
}
namespace UserInterfaceInteraction {
class CarInfoPanel;
class ChangeToSelectedCarEntity_UI;
class SaveCarEntityDataToCloud_UI;
}  // namespace UserInterfaceInteraction

namespace Scenes {

struct GarageContext {
  engine::Transform& screens;  // the garage canvas's screen area
  GarageNavigator& navigator;
  GarageCameraViews& camera;
  Car::Management::LobbyCarEntityInstancing& lobby;
  UserInterfaceInteraction::SaveCarEntityDataToCloud_UI& saver;
  UserInterfaceInteraction::ChangeToSelectedCarEntity_UI& backToSelectedCar;
  UserInterfaceInteraction::CarInfoPanel& carInfo;
};

/// The car list along the bottom with the buy-or-select button; leaving it brings the selected car back.
void BuildCarsScreen(GarageContext& garage);
/// The five performance parts at the right.
void BuildUpgradesScreen(GarageContext& garage);
/// The thirteen fine-tuning sliders at the right.
void BuildTuningScreen(GarageContext& garage);
/// Axle choice and wheel cards along the bottom.
void BuildWheelsScreen(GarageContext& garage);
/// Body or rims, and the swatches, along the bottom.
void BuildPaintScreen(GarageContext& garage);
/// The promo-code panel and the social rewards, each at the right.
void BuildRewardScreens(GarageContext& garage, engine::Transform& socialButton);
/// A screen another part of the game builds through its registered builder; none when none is registered.
GarageDock* BuildDockedScreen(GarageContext& garage, const std::string& name, GarageScreen screen);

/// Closing a customizing screen stores the car's set-up and shows its new figures.
void SaveAndRefresh(GarageContext& garage);

}  // namespace Scenes
