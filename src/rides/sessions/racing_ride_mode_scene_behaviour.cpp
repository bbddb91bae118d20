/*
 * Works out the pay of a racing ride from its scorer and logs the finish, taking divider and
 * duration from the balance settings.
 */
#include "rides/sessions/racing_ride_mode_scene_behaviour.h"

#include "app_services/analytics/analytics_management.h"
#include "rides/scoring/money_booster.h"

namespace Gameplay::Sessions {

Scoring::SessionEarnings RacingRideModeSceneBehaviour::Earnings() {
  const float points = racePointsCalculation ? racePointsCalculation->CollectedPoints() : 0;
  // The fractional points are made whole before the division, so 1000.5 is converted as 1000.
  return Scoring::ConvertSessionPoints(Scoring::RoundHalfToEven(points),
                                       gameBalanceSettings->racingPointsConvertDivider, Scoring::MoneyBoosterFactor());
}

void RacingRideModeSceneBehaviour::LogFinish() {
  Analytics::AnalyticsManagement::LogRacingFinish(
      Scoring::TruncatedSeconds(gameBalanceSettings->racingRideModeSessionDurationTime));
}

}  // namespace Gameplay::Sessions
