#include "rides/sessions/drift_ride_mode_scene_behaviour.h"

#include "app_services/analytics/analytics_management.h"
#include "app_services/profile/cloud_wallet.h"
#include "engine/scene/game_object.h"
#include "rides/scoring/money_booster.h"
#include "rides/scoring/points_conversion.h"

namespace Gameplay::Sessions {

void DriftRideModeSceneBehaviour::StartTimer() {
  if (!simpleTimerUI) return;
  engine::Ref<DriftRideModeSceneBehaviour> self(this);
  simpleTimerUI->StartTimer(rideModeLaunchingData.sessionDuration, [self] {
    if (self) self->SessionSuccessfulFinished();
  });
}

void DriftRideModeSceneBehaviour::StopTimer() {
  if (simpleTimerUI) simpleTimerUI->StopTimer();
}

void DriftRideModeSceneBehaviour::StartSession() {
  if (!isInitialized) return;
  Scoring::DriftPointsCollecting* scorer = driftPointsCalculation.get();
  if (scorer) scorer->SetSettings(rideModeLaunchingData.settings);
  BeginSession();
  RelocateToDefaultPose();
  SetShown(mainInteractionPanel, true);
  StartTimer();
  if (scorer) scorer->StartNewCalculating();
  ProcessEnginePowerBooster();
  ProcessDriftControllingBooster();
}

void DriftRideModeSceneBehaviour::StartSessionWithoutRelocation() {
  if (!isInitialized) return;
  BeginSession();
  SetShown(mainInteractionPanel, true);
  StartTimer();
  if (driftPointsCalculation) driftPointsCalculation->StartNewCalculating();
}

void DriftRideModeSceneBehaviour::PauseSession() {
  HoldRide(true);
  if (simpleTimerUI) simpleTimerUI->PauseTimer();
  if (driftPointsCalculation) driftPointsCalculation->PauseCalculating();
}

void DriftRideModeSceneBehaviour::ResumeSession() {
  RunAtFullSpeed();
  ResetCarInput();
  if (simpleTimerUI) simpleTimerUI->ResumeTimer();
  if (driftPointsCalculation) driftPointsCalculation->ResumeCalculating();
}

void DriftRideModeSceneBehaviour::RestartSession() {
  StopTimer();
  if (driftPointsCalculation) driftPointsCalculation->StopCalculating();
  StartSession();
}

void DriftRideModeSceneBehaviour::SessionSuccessfulFinished() {
  const int collected = driftPointsCalculation ? driftPointsCalculation->GetSumOfAllPoints() : 0;
  const Scoring::SessionEarnings earnings = Scoring::ConvertSessionPoints(
      collected, gameBalanceSettings->driftPointsConvertDivider, Scoring::MoneyBoosterFactor());
  StopTimer();
  if (driftPointsCalculation) driftPointsCalculation->StopCalculating();
  SetShown(pausePanel, false);
  SetShown(mainInteractionPanel, false);
  SetShown(endSessionPanel, true);
  if (endSessionInfo) {
    endSessionInfo->SetCollectedData(earnings.collectedPoints, earnings.convertedMoney, earnings.boosterFactor,
                                     earnings.totalEarned);
  }
  UserProfile::CloudUserRuntimeProfile::Wallet().FillUp(earnings.totalEarned);
  HoldRide(true);
  Analytics::AnalyticsManagement::LogDriftFinish(Scoring::TruncatedSeconds(rideModeLaunchingData.sessionDuration));
}

void DriftRideModeSceneBehaviour::ForceEndSession() {
  StopTimer();
  if (driftPointsCalculation) driftPointsCalculation->StopCalculating();
  LoadLobby();
}

}  // namespace Gameplay::Sessions
