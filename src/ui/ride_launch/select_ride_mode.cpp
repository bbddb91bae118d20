/*
 * Stores the chosen mode in the launcher's shared target, where the location list and the launch
 * pick it up, and sets the racing button from the balance flags.
 */
#include "ui/ride_launch/select_ride_mode.h"

#include "app_services/remote_config/balance_settings.h"
#include "rides/launcher/ride_launcher.h"

namespace UserInterfaceInteraction::RideLaunch {

using Gameplay::RideModes::RideLauncher;

void SelectDriftRideMode::ChooseDriftRideMode() { RideLauncher::targetRideMode() = &RideLauncher::DriftRideMode(); }

void SelectRacingRideMode::ChooseRacingRideMode() { RideLauncher::targetRideMode() = &RideLauncher::RacingRideMode(); }

// The two flags act independently: with both set, the button is visible but can't be pressed, and
// the label shows.
void RacingModeActivityStateProcessor::OnEnable() {
  const auto& balance = RemoteConfiguration::TempGameBalanceSettings::Instance();
  if (racingModeSelectionButton) racingModeSelectionButton->interactable = !balance.racingModeInDevKey;
  if (racingModeSelectionButtonGO) racingModeSelectionButtonGO->SetActive(balance.racingModeIsActive);
  if (racingModeInDevelopmentLabel) racingModeInDevelopmentLabel->SetActive(balance.racingModeInDevKey);
}

}  // namespace UserInterfaceInteraction::RideLaunch
