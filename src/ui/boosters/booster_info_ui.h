#pragma once
/// One booster card: the offer while the booster is not active, the countdown while it is.
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "ui/boosters/booster_remaining_time_ui.h"

namespace Gameplay::Boosters {
class SimpleBoosterImpl;
}

namespace UserInterfaceInteraction::BoostersScreen {

class BoosterInfo_UI : public engine::Component {
 public:
  engine::Ref<engine::GameObject> getBooster;  // the offer, shown while the booster is not active
  engine::Ref<engine::GameObject> timer;       // the countdown, shown while it is active
  engine::Ref<BoosterRemainingTime_UI> boosterRemainingTimeUI;

  /// Shows the booster's state as it is stored now.
  void SetData(Gameplay::Boosters::SimpleBoosterImpl& boosterImpl);
  /// Shows the given state: while active, `timeDuration` seconds left of `fullDurationTime`.
  void SetData(bool state, float timeDuration, float fullDurationTime);
};

}  // namespace UserInterfaceInteraction::BoostersScreen
