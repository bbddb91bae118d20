/*
 * Runs a test drive against a countdown, with no scorer and no payout. The timer's end calls
 * SessionSuccessfulFinished, while a restart goes through an ad that leads either to StartSession
 * or to ForceEndSession. Finishing, restarting and leaving each stop the timer first, so an old
 * countdown cannot end a drive that is already over.
 */
#include "rides/sessions/test_drive_ride_mode_scene_behavior.h"

#include "app_services/ads/ad_service.h"
#include "engine/scene/game_object.h"

namespace Gameplay::Sessions {

void TestDriveRideModeSceneBehavior::StopTimer() {
  if (simpleTimerUI) simpleTimerUI->StopTimer();
}

void TestDriveRideModeSceneBehavior::StartSession() {
  if (!isInitialized) return;
  BeginSession();
  RelocateToDefaultPose();
  SetShown(mainInteractionPanel, true);
  if (simpleTimerUI) {
    engine::Ref<TestDriveRideModeSceneBehavior> self(this);
    simpleTimerUI->StartTimer(gameBalanceSettings->testDriveRideModeSessionDurationTime, [self] {
      if (self) self->SessionSuccessfulFinished();
    });
  }
}

void TestDriveRideModeSceneBehavior::SessionSuccessfulFinished() {
  // Needed when the finish is called before the countdown has run out.
  StopTimer();
  SetShown(pausePanel, false);
  SetShown(mainInteractionPanel, false);
  SetShown(endSessionPanel, true);
  HoldRide(true);
}

void TestDriveRideModeSceneBehavior::PauseSession() {
  HoldRide(true);
  if (simpleTimerUI) simpleTimerUI->PauseTimer();
}

void TestDriveRideModeSceneBehavior::ResumeSession() {
  RunAtFullSpeed();
  ResetCarInput();
  if (simpleTimerUI) simpleTimerUI->ResumeTimer();
}

void TestDriveRideModeSceneBehavior::RestartSession() {
  // Otherwise the countdown could finish the drive while the ad is still showing.
  StopTimer();
  AdvertisingServices::NonSkippableAdTypeBase* ad = AdvertisingServices::AdService::NonSkippable();
  // With no ad to show, the restart is refused and the player goes to the garage.
  if (!ad) {
    ForceEndSession();
    return;
  }
  // The ad answers in a later frame, perhaps after this screen is gone.
  engine::Ref<TestDriveRideModeSceneBehavior> self(this);
  const auto leave = [self] {
    if (self) self->ForceEndSession();
  };
  // Only the first callback begins a new drive; the other two share the way out.
  ad->Show(
      [self] {
        if (self) self->StartSession();
      },
      leave, leave);
}

void TestDriveRideModeSceneBehavior::ForceEndSession() {
  StopTimer();
  LoadGarage();
}

}  // namespace Gameplay::Sessions
