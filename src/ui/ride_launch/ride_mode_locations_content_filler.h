#pragma once
/// The location list of the ride launch: each time it is activated it rebuilds one card per location entry that
/// offers the target mode, in catalogue order. A racing card launches the race at once; a drift card switches the
/// list over to the drift session builder.
#include "app_services/ui_shared/simple_animation_controller.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace Gameplay::RideModes {
class RideModeBase;
}
namespace Widgets {
class BaseButtonExtension;
}

namespace UserInterfaceInteraction::RideLaunch {

class RideModeLocationsContentFiller : public engine::Component {
 public:
  engine::Ref<engine::GameObject> dynamicUIContentZone;  // holds the cards
  engine::Ref<engine::GameObject> locationsPanel;
  engine::Ref<engine::GameObject> rideSettingsBuilderPanel;
  engine::Ref<UIShared::SimpleAnimationController> locationsPanelAnimationController;
  engine::Ref<UIShared::SimpleAnimationController> rideSettingsAnimationController;

  /// Replaces the cards with those of `rideMode`; cards are named "location-0", "location-1"... in list order.
  void FillContent(const Gameplay::RideModes::RideModeBase& rideMode);

 protected:
  void OnEnable() override;

 private:
  void ClearContent();
  /// Makes a card's click switch from the list to the builder, once per card.
  void ConfigureSwitchToBuilder(Widgets::BaseButtonExtension& button);
};

}  // namespace UserInterfaceInteraction::RideLaunch
