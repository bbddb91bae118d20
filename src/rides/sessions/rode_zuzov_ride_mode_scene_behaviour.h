#pragma once
/// The free-drift session controller: single-player drift rides (untimed: they last until the player finishes,
/// which pays, or leaves, which does not) and online free drift (timed, with its own spawn point, and without
/// slowing time down or offering ads). Credits are converted live by the money processor and paid at the finish.
#include <optional>

#include "app_services/timers/simple_timer_ui.h"
#include "rides/modes/ride_mode_launching_data.h"
#include "rides/scoring/drift_points_collecting.h"
#include "rides/scoring/drift_pts_money_equivalent_processor.h"
#include "rides/sessions/ride_mode_scene_behaviour_base.h"

namespace Gameplay::Sessions {

class RodeZuzovRideModeSceneBehaviour : public RideModeSceneBehaviourBase<RideModes::DriftRideModeLaunchingData> {
 public:
  engine::Ref<Scoring::DriftPtsMoneyEquivalentProcessor> driftPtsMoneyEquivalentProcessor;
  engine::Ref<Scoring::DriftPointsCollecting> driftPointsCalculation;
  engine::Ref<IRodeZuzovRideResultsPanel> endSessionInfo;
  engine::Ref<engine::GameObject> mainInteractionPanel;
  engine::Ref<engine::GameObject> pausePanel;
  engine::Ref<engine::GameObject> endSessionPanel;
  engine::Ref<engine::GameObject> playersList;        // shown by online free drift
  engine::Ref<Timers::SimpleTimer_UI> simpleTimerUI;  // hidden until a timed session starts
  std::optional<RideModes::SpawnData> spawnData;      // online free drift's own start pose
  bool changeTimeScale = true;                        // online sessions never change the time scale
  bool purposeIncreaseMaxMultiplierForAd = true;      // read by the in-ride offer; off online

  void StartSession() override;
  /// Online free drift: a session that finishes by itself after `time` seconds.
  void StartSessionWithTimer(float time);
  /// Starts again where the car stands: no relocation, settings copy or boosters.
  void StartSessionWithoutRelocation();
  void SessionSuccessfulFinished() override;
  void ForceEndSession() override;
  void PauseSession() override;
  void ResumeSession() override;
  void RestartSession() override;

 private:
  void OnTimerEnded();
};

}  // namespace Gameplay::Sessions
