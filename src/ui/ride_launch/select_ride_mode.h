#pragma once
/// The mode buttons of the ride launch: each sets the mode of the next ride. The racing button may be switched off
/// or locked by the balance flags while racing is being finished.
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/selectable.h"

namespace UserInterfaceInteraction::RideLaunch {

/// Bound to the drift button: the next ride is a drift ride.
class SelectDriftRideMode : public engine::Component {
 public:
  void ChooseDriftRideMode();
};

/// Bound to the racing button: the next ride is a race.
class SelectRacingRideMode : public engine::Component {
 public:
  void ChooseRacingRideMode();
};

/// Each time it is activated: shows the racing button only while racing is active, and locks it with an
/// "in development" label while racing is still being built.
class RacingModeActivityStateProcessor : public engine::Component {
 public:
  engine::Ref<engine::GameObject> racingModeSelectionButtonGO;
  engine::Ref<engine::GameObject> racingModeInDevelopmentLabel;
  engine::Ref<engine::Selectable> racingModeSelectionButton;

 protected:
  void OnEnable() override;
};

}  // namespace UserInterfaceInteraction::RideLaunch
