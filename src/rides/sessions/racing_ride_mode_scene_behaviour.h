#pragma once
/// The racing session controller: a timed ride scored by speed on the road; when the timer runs out the points are
/// converted, the money booster applied and the credits paid.
#include "app_services/timers/simple_timer_ui.h"
#include "rides/modes/ride_mode_launching_data.h"
#include "rides/scoring/race_points_calculation.h"
#include "rides/sessions/ride_mode_scene_behaviour_base.h"

namespace Gameplay::Sessions {

class RacingRideModeSceneBehaviour : public RideModeSceneBehaviourBase<RideModes::RacingRideModeLaunchingData> {
 public:
  engine::Ref<Timers::SimpleTimer_UI> simpleTimerUI;
  engine::Ref<Scoring::RacePointsCalculation> racePointsCalculation;
  engine::Ref<IBaseEndSessionUI> endSessionInfo;
  engine::Ref<engine::GameObject> mainInteractionPanel;
  engine::Ref<engine::GameObject> pausePanel;
  engine::Ref<engine::GameObject> endSessionPanel;

  void StartSession() override;
  /// Starts again where the car stands: no relocation, no booster.
  void StartSessionWithoutRelocation();
  void SessionSuccessfulFinished() override;
  void ForceEndSession() override;
  void PauseSession() override;
  void ResumeSession() override;
  void RestartSession() override;

 private:
  void StartTimer();
  void StopTimer();
};

}  // namespace Gameplay::Sessions
