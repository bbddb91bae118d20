/*
 * Builds the cards of the location list for one ride mode and decides what a click on each does.
 * The mode comes from the launcher when the list is activated, so it has to be chosen before that.
 * Each card gets one of two callbacks: one starts the ride, the other prepares the card's button
 * to swap the list for the builder panel.
 */
#include "ui/ride_launch/ride_mode_locations_content_filler.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app_services/ui_shared/ui_resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "rides/launcher/locations_info_holder.h"
#include "rides/launcher/ride_launcher.h"
#include "ui/ride_launch/location_info_card_ui.h"
#include "ui/widgets/base_button_extension.h"

namespace UserInterfaceInteraction::RideLaunch {

using Gameplay::RideModes::DriftRideMode;
using Gameplay::RideModes::LocationsInfoHolder;
using Gameplay::RideModes::RideLauncher;

void RideModeLocationsContentFiller::OnEnable() {
  // With no mode chosen yet, the cards already in the list stay as they are.
  if (const Gameplay::RideModes::RideModeBase* mode = RideLauncher::targetRideMode()) FillContent(*mode);
}

void RideModeLocationsContentFiller::FillContent(const Gameplay::RideModes::RideModeBase& rideMode) {
  ClearContent();
  if (!dynamicUIContentZone) return;
  engine::Transform& zone = dynamicUIContentZone->transform();
  const std::string& cardTemplate = UIShared::UIResources::Instance().locationInfoUICard;
  // The cards keep the callback, so it tests this reference and does nothing if the list has gone
  // by the time of a click.
  engine::Ref<RideModeLocationsContentFiller> self = this;
  const LocationInfoCard_UI::SelectionCallback toBuilder = [self](Widgets::BaseButtonExtension& button) {
    if (self) self->ConfigureSwitchToBuilder(button);
  };
  // Every other mode shares one callback: the ride starts at once.
  const LocationInfoCard_UI::SelectionCallback launch = [](Widgets::BaseButtonExtension&) {
    RideLauncher::LaunchRide();
  };

  // Runs on across all locations and doesn't restart for each. If the first location has one
  // matching entry and the third has one, their cards are "location-0" and "location-1".
  int index = 0;
  for (Gameplay::RideModes::LocationInfo* location : LocationsInfoHolder::Instance().GetAllLocationsInfos()) {
    for (const auto& entry : location->supportedRideModes) {
      // Entries without a mode are passed over. A location with two entries of the wanted mode
      // gets two cards.
      if (!entry.mode || !entry.mode->SameModeAs(rideMode)) continue;
      engine::GameObject& card = engine::Templates::Instantiate(cardTemplate, &zone);
      card.SetName("location-" + std::to_string(index++));
      auto* cardUI = card.GetComponentInChildren<LocationInfoCard_UI>(true);
      if (!cardUI) continue;
      // The entry's own mode decides the click, not the mode passed in.
      const bool drift = dynamic_cast<const DriftRideMode*>(entry.mode.get()) != nullptr;
      cardUI->SetUp(*location, drift ? toBuilder : launch);
    }
  }
}

void RideModeLocationsContentFiller::ClearContent() {
  if (!dynamicUIContentZone) return;
  // Copied: destroying changes the children. Switched off first, so the old cards leave the list at once and not
  // only at the end of the frame.
  const std::vector<engine::Transform*> children = dynamicUIContentZone->transform().children();
  for (engine::Transform* child : children) {
    child->gameObject().SetActive(false);
    engine::Destroy(child->gameObject());
  }
}

// Runs inside the card's click, ahead of the button's own action, so the panels and animations
// added here already count for that same click. Without both panels the button is left untouched,
// as half a switch would hide the list with nothing in its place or show both.
void RideModeLocationsContentFiller::ConfigureSwitchToBuilder(Widgets::BaseButtonExtension& button) {
  if (!rideSettingsBuilderPanel || !locationsPanel) return;
  // A card chosen twice before the list is rebuilt keeps a single switch.
  const auto& listed = button.objToActivate;
  // The builder panel in the button's list marks it as already prepared; without this test each
  // further click would add the panels and animations again.
  if (std::find(listed.begin(), listed.end(), rideSettingsBuilderPanel) != listed.end()) return;
  button.AddObjToActivate(*rideSettingsBuilderPanel);
  button.AddObjToDeactivate(*locationsPanel);
  button.useAnimations = true;
  if (locationsPanelAnimationController) button.AddToBackwardAnimations(*locationsPanelAnimationController);
  if (rideSettingsAnimationController) button.AddToForwardAnimations(*rideSettingsAnimationController);
}

}  // namespace UserInterfaceInteraction::RideLaunch
