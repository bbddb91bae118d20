#pragma once
/// A timed drift session controller: drift scoring on a session timer, paid by the end-of-ride conversion when the
/// timer runs out. It serves a drift screen that no launch opens today.
#include "app_services/timers/simple_timer_ui.h"
#include "rides/modes/ride_mode_launching_data.h"
#include "rides/scoring/drift_points_collecting.h"
#include "rides/sessions/ride_mode_scene_behaviour_base.h"

namespace Gameplay::Sessions {

class DriftRideModeSceneBehaviour : public RideModeSceneBehaviourBase<RideModes::DriftRideModeLaunchingData> {
 public:
  engine::Ref<Timers::SimpleTimer_UI> simpleTimerUI;
  engine::Ref<Scoring::DriftPointsCollecting> driftPointsCalculation;
  engine::Ref<IBaseEndSessionUI> endSessionInfo;
  engine::Ref<engine::GameObject> mainInteractionPanel;
  engine::Ref<engine::GameObject> pausePanel;
  engine::Ref<engine::GameObject> endSessionPanel;

  void StartSession() override;
  /// Starts again where the car stands: no relocation, settings copy or boosters.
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
