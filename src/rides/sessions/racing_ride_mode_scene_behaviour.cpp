#include "rides/sessions/racing_ride_mode_scene_behaviour.h"

#include "app_services/analytics/analytics_management.h"
#include "app_services/profile/cloud_wallet.h"
#include "engine/scene/game_object.h"
#include "rides/scoring/money_booster.h"
#include "rides/scoring/points_conversion.h"

namespace Gameplay::Sessions {

void RacingRideModeSceneBehaviour::StartTimer() {
  if (!simpleTimerUI) return;
  engine::Ref<RacingRideModeSceneBehaviour> self(this);
  simpleTimerUI->StartTimer(gameBalanceSettings->racingRideModeSessionDurationTime, [self] {
    if (self) self->SessionSuccessfulFinished();
  });
}

void RacingRideModeSceneBehaviour::StopTimer() {
  if (simpleTimerUI) simpleTimerUI->StopTimer();
}

void RacingRideModeSceneBehaviour::StartSession() {
  if (!isInitialized) return;
  BeginSession();
  RelocateToDefaultPose();
  SetShown(mainInteractionPanel, true);
  StartTimer();
  if (racePointsCalculation) racePointsCalculation->StartNewCalculating();
  ProcessEnginePowerBooster();
}

void RacingRideModeSceneBehaviour::StartSessionWithoutRelocation() {
  if (!isInitialized) return;
  BeginSession();
  SetShown(mainInteractionPanel, true);
  StartTimer();
  if (racePointsCalculation) racePointsCalculation->StartNewCalculating();
}

void RacingRideModeSceneBehaviour::PauseSession() {
  HoldRide(true);
  if (simpleTimerUI) simpleTimerUI->PauseTimer();
  if (racePointsCalculation) racePointsCalculation->PauseCalculating();
}

void RacingRideModeSceneBehaviour::ResumeSession() {
  RunAtFullSpeed();
  ResetCarInput();
  if (simpleTimerUI) simpleTimerUI->ResumeTimer();
  if (racePointsCalculation) racePointsCalculation->ResumeCalculating();
}

void RacingRideModeSceneBehaviour::RestartSession() {
  StopTimer();
  if (racePointsCalculation) racePointsCalculation->StopCalculating();
  StartSession();
}

void RacingRideModeSceneBehaviour::SessionSuccessfulFinished() {
  const float points = racePointsCalculation ? racePointsCalculation->CollectedPoints() : 0;
  const Scoring::SessionEarnings earnings = Scoring::ConvertSessionPoints(
      Scoring::RoundHalfToEven(points), gameBalanceSettings->racingPointsConvertDivider, Scoring::MoneyBoosterFactor());
  StopTimer();
  if (racePointsCalculation) racePointsCalculation->StopCalculating();
  SetShown(pausePanel, false);
  SetShown(mainInteractionPanel, false);
  SetShown(endSessionPanel, true);
  if (endSessionInfo) {
    endSessionInfo->SetCollectedData(earnings.collectedPoints, earnings.convertedMoney, earnings.boosterFactor,
                                     earnings.totalEarned);
  }
  UserProfile::CloudUserRuntimeProfile::Wallet().FillUp(earnings.totalEarned);
  HoldRide(true);
  Analytics::AnalyticsManagement::LogRacingFinish(
      Scoring::TruncatedSeconds(gameBalanceSettings->racingRideModeSessionDurationTime));
}

void RacingRideModeSceneBehaviour::ForceEndSession() {
  StopTimer();
  if (racePointsCalculation) racePointsCalculation->StopCalculating();
  LoadLobby();
}

}  // namespace Gameplay::Sessions
