#include "ui/ride_launch/location_info_card_ui.h"

#include "app_services/scene_loading/loading_pictures.h"
#include "rides/launcher/ride_launcher.h"

namespace UserInterfaceInteraction::RideLaunch {

void LocationInfoCard_UI::Bind(engine::Text& nameText, engine::Image& previewImage,
                               Widgets::BaseButtonExtension& button) {
  locationNameText = &nameText;
  locationPreviewImage = &previewImage;
  baseButtonExtension = &button;
}

void LocationInfoCard_UI::SetUp(Gameplay::RideModes::LocationInfo& location, SelectionCallback onSelection) {
  locationInfo = &location;
  // Previews are pictures registered by name; a name without one leaves the card's own art in view.
  if (locationPreviewImage) {
    locationPreviewImage->texture = SceneLoading::LoadingPictures::Find(location.previewSprite);
    // The card's own colour tints a texture: a preview shows untinted, as bright as the place is in the ride.
    if (locationPreviewImage->texture != 0) locationPreviewImage->color = {1, 1, 1, 1};
  }
  if (locationNameText) locationNameText->SetText(location.locationName);
  _onSelection = std::move(onSelection);
}

void LocationInfoCard_UI::SetTargetLocation() {
  Gameplay::RideModes::RideLauncher::targetLocation() = locationInfo;
  if (_onSelection && baseButtonExtension) _onSelection(*baseButtonExtension);
}

}  // namespace UserInterfaceInteraction::RideLaunch
