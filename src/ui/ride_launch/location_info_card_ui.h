#pragma once
/// One location of the ride launch's list: the location's picture and name on a card. Choosing the card makes the
/// location the target of the next ride, then hands the card's button to the list, which decides what follows (a
/// launch at once, or the switch to the drift session builder).
#include <functional>

#include "app_services/ui_shared/simple_animation_controller.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/widgets/base_button_extension.h"

namespace Gameplay::RideModes {
class LocationInfo;
}

namespace UserInterfaceInteraction::RideLaunch {

class LocationInfoCard_UI : public engine::Component {
 public:
  using SelectionCallback = std::function<void(Widgets::BaseButtonExtension&)>;

  /// The card's own parts, wired by its template.
  void Bind(engine::Text& nameText, engine::Image& previewImage, Widgets::BaseButtonExtension& button);

  /// Shows `location` and keeps the callback for the card's click.
  void SetUp(Gameplay::RideModes::LocationInfo& location, SelectionCallback onSelection);
  /// Bound to the card's click, ahead of the button's own click action.
  void SetTargetLocation();

  /// The location on the card; none before SetUp.
  Gameplay::RideModes::LocationInfo* Location() const { return locationInfo; }

 private:
  Gameplay::RideModes::LocationInfo* locationInfo = nullptr;  // kept by the catalogue for the run
  engine::Ref<engine::Text> locationNameText;
  engine::Ref<engine::Image> locationPreviewImage;
  engine::Ref<Widgets::BaseButtonExtension> baseButtonExtension;
  SelectionCallback _onSelection;
};

}  // namespace UserInterfaceInteraction::RideLaunch
