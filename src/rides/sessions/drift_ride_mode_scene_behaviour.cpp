/*
 * Fills in the drift-specific steps of the timed session: scorer settings, car boosters, pay and
 * the finish event. Earnings reads the scorer's sum at the moment of the call, so it has to run
 * before that sum is reset.
 */
#include "rides/sessions/drift_ride_mode_scene_behaviour.h"

#include "app_services/analytics/analytics_management.h"
#include "rides/scoring/money_booster.h"

namespace Gameplay::Sessions {

Scoring::SessionEarnings DriftRideModeSceneBehaviour::Earnings() {
  // Without a scorer the ride counts 0 points and pays nothing.
  const int collected = driftPointsCalculation ? driftPointsCalculation->GetSumOfAllPoints() : 0;
  return Scoring::ConvertSessionPoints(collected, gameBalanceSettings->driftPointsConvertDivider,
                                       Scoring::MoneyBoosterFactor());
}

void DriftRideModeSceneBehaviour::LogFinish() {
  Analytics::AnalyticsManagement::LogDriftFinish(Scoring::TruncatedSeconds(rideModeLaunchingData.sessionDuration));
}

void DriftRideModeSceneBehaviour::PrepareScorer() {
  if (driftPointsCalculation) driftPointsCalculation->SetSettings(rideModeLaunchingData.settings);
}

void DriftRideModeSceneBehaviour::ProcessBoosters() {
  ProcessEnginePowerBooster();
  ProcessDriftControllingBooster();
}

}  // namespace Gameplay::Sessions
