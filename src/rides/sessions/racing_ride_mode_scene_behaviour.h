#pragma once
/// The racing session controller: a timed ride scored by speed on the road; when the timer runs out the points are
/// converted, the money booster applied and the credits paid.
#include "rides/modes/ride_mode_launching_data.h"
#include "rides/scoring/race_points_calculation.h"
#include "rides/sessions/timed_ride_mode_scene_behaviour.h"

namespace Gameplay::Sessions {

class RacingRideModeSceneBehaviour
    : public TimedRideModeSceneBehaviour<RideModes::RacingRideModeLaunchingData, Scoring::RacePointsCalculation> {
 public:
  engine::Ref<Scoring::RacePointsCalculation> racePointsCalculation;

 protected:
  Scoring::RacePointsCalculation* PointsScorer() override { return racePointsCalculation.get(); }
  float SessionDuration() const override { return gameBalanceSettings->racingRideModeSessionDurationTime; }
  Scoring::SessionEarnings Earnings() override;
  void LogFinish() override;
};

}  // namespace Gameplay::Sessions
