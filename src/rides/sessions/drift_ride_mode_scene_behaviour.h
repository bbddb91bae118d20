#pragma once
/// A timed drift session controller: drift scoring on a session timer, paid by the end-of-ride conversion when the
/// timer runs out. It serves a drift screen that no launch opens today.
#include "rides/modes/ride_mode_launching_data.h"
#include "rides/scoring/drift_points_collecting.h"
#include "rides/sessions/timed_ride_mode_scene_behaviour.h"

namespace Gameplay::Sessions {

class DriftRideModeSceneBehaviour
    : public TimedRideModeSceneBehaviour<RideModes::DriftRideModeLaunchingData, Scoring::DriftPointsCollecting> {
 public:
  engine::Ref<Scoring::DriftPointsCollecting> driftPointsCalculation;

 protected:
  Scoring::DriftPointsCollecting* PointsScorer() override { return driftPointsCalculation.get(); }
  float SessionDuration() const override { return rideModeLaunchingData.sessionDuration; }
  Scoring::SessionEarnings Earnings() override;
  void LogFinish() override;
  /// The scorer takes the ride's drift settings before the ride runs.
  void PrepareScorer() override;
  void ProcessBoosters() override;
};

}  // namespace Gameplay::Sessions
