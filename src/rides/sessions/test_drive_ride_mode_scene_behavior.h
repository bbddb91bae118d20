#pragma once
/// The test-drive session controller: a timed drive in a car not yet bought, with no scoring and no pay. Driving
/// again costs a non-skippable ad; without one the player goes back to the garage.
#include "app_services/timers/simple_timer_ui.h"
#include "rides/modes/ride_mode_launching_data.h"
#include "rides/sessions/ride_mode_scene_behaviour_base.h"

namespace Gameplay::Sessions {

class TestDriveRideModeSceneBehavior : public RideModeSceneBehaviourBase<RideModes::TestDriveRideModeLaunchingData> {
 public:
  engine::Ref<Timers::SimpleTimer_UI> simpleTimerUI;
  engine::Ref<engine::GameObject> mainInteractionPanel;
  engine::Ref<engine::GameObject> pausePanel;
  engine::Ref<engine::GameObject> endSessionPanel;

  void StartSession() override;
  void SessionSuccessfulFinished() override;
  void ForceEndSession() override;
  void PauseSession() override;
  void ResumeSession() override;
  void RestartSession() override;

 private:
  void StopTimer();
};

}  // namespace Gameplay::Sessions
