/*
 * Turns a booster's state into what its card shows: offer and countdown get opposite states, and
 * the countdown starts only for an active booster.
 */
#include "ui/boosters/booster_info_ui.h"

#include "rides/boosters/simple_booster_impl.h"

namespace UserInterfaceInteraction::BoostersScreen {

void BoosterInfo_UI::SetData(Gameplay::Boosters::SimpleBoosterImpl& boosterImpl) {
  // Asked once, so all three arguments agree; an inactive booster passes zeros, which the other
  // overload leaves unused.
  const bool active = boosterImpl.IsActive();
  SetData(active, active ? boosterImpl.GetBoosterRemainingTimeInSeconds() : 0,
          active ? boosterImpl.GetBoosterFullDurationDateTime() : 0);
}

void BoosterInfo_UI::SetData(bool state, float timeDuration, float fullDurationTime) {
  if (getBooster) getBooster->SetActive(!state);
  if (timer) timer->SetActive(state);
  if (state && boosterRemainingTimeUI) boosterRemainingTimeUI->StartTimer(timeDuration, fullDurationTime);
}

}  // namespace UserInterfaceInteraction::BoostersScreen
