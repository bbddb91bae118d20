/*
 * Runs a free-drift ride from its start to the payout. StartSession prepares scorer, car and
 * panels, and StartSessionWithTimer adds a countdown to it. Timed and untimed rides both finish in
 * SessionSuccessfulFinished, which reads the results, clears the scorer, shows the panel and fills
 * the wallet.
 */
#include "rides/sessions/rode_zuzov_ride_mode_scene_behaviour.h"

#include "app_services/analytics/analytics_management.h"
#include "app_services/profile/cloud_wallet.h"
#include "engine/scene/game_object.h"
#include "rides/scoring/points_conversion.h"

namespace Gameplay::Sessions {

void RodeZuzovRideModeSceneBehaviour::StartSession() {
  // Until Initialize has stored the launching data there are no drift settings or default pose to
  // start from.
  if (!isInitialized) return;
  Scoring::DriftPointsCollecting* scorer = driftPointsCalculation.get();
  // The settings go in before StartNewCalculating below, so the new run is scored by them from its
  // first frame.
  if (scorer) scorer->SetSettings(rideModeLaunchingData.settings);
  BeginSession();
  // A spawn point of the session's own takes precedence over the default pose in the launching
  // data.
  if (spawnData) {
    RelocateCar(TargetCarEntityReader(), spawnData->position, spawnData->rotation);
  } else {
    RelocateToDefaultPose();
  }
  SetShown(mainInteractionPanel, true);
  if (scorer) scorer->StartNewCalculating();
  ProcessEnginePowerBooster();
  ProcessDriftControllingBooster();
}

void RodeZuzovRideModeSceneBehaviour::StartSessionWithTimer(float time) {
  // The session first: it shows the screen's panels, and a countdown started on a hidden one would never tick.
  StartSession();
  if (Timers::SimpleTimer_UI* timer = simpleTimerUI.get()) {
    timer->gameObject().SetActive(true);
    // The countdown ends much later, so the callback checks that this controller still exists.
    engine::Ref<RodeZuzovRideModeSceneBehaviour> self(this);
    timer->StartTimer(time, [self] {
      if (self) self->OnTimerEnded();
    });
  }
}

void RodeZuzovRideModeSceneBehaviour::OnTimerEnded() {
  SessionSuccessfulFinished();
  // Hidden here and not in the shared finish, because untimed rides keep these buttons.
  if (endSessionInfo) endSessionInfo->DisableSessionBehavioursButtons();
}

void RodeZuzovRideModeSceneBehaviour::StartSessionWithoutRelocation() {
  if (!isInitialized) return;
  BeginSession();
  SetShown(mainInteractionPanel, true);
  if (driftPointsCalculation) driftPointsCalculation->StartNewCalculating();
}

void RodeZuzovRideModeSceneBehaviour::PauseSession() {
  HoldRide(changeTimeScale);
  if (driftPointsCalculation) driftPointsCalculation->PauseCalculating();
}

void RodeZuzovRideModeSceneBehaviour::ResumeSession() {
  RunAtFullSpeed();
  // Releases the on-screen buttons, so one held when the pause began does not go on steering the
  // car.
  ResetCarInput();
  if (driftPointsCalculation) driftPointsCalculation->ResumeCalculating();
}

void RodeZuzovRideModeSceneBehaviour::RestartSession() {
  // Ends the old run without paying it; StartSession then moves the car back and starts scoring
  // anew.
  if (driftPointsCalculation) driftPointsCalculation->StopCalculating();
  StartSession();
}

void RodeZuzovRideModeSceneBehaviour::SessionSuccessfulFinished() {
  Scoring::DriftPointsCollecting* scorer = driftPointsCalculation.get();
  Scoring::DriftPtsMoneyEquivalentProcessor* money = driftPtsMoneyEquivalentProcessor.get();
  // Must come before the sums are read: points gained since the last conversion, an open combo
  // included, would otherwise be missing from the pay.
  if (money) money->CalculateTotalProfits();
  const int collected = scorer ? scorer->GetSumOfAllPoints() : 0;
  const std::int32_t converted = money ? money->GetTotalCollectedMoney() : 0;
  const std::int32_t boosted = money ? money->GetTotalCollectedBoostedMoney() : 0;
  // The boosted part already contains the booster's factor, so the two are simply added: 1200 and
  // 600 pay 1800.
  const std::int32_t total = Scoring::SaturatingAdd(converted, boosted);
  // The scorer's reset also zeroes the processor's sums, which have been read above.
  if (scorer) scorer->StopCalculating();
  SetShown(pausePanel, false);
  SetShown(mainInteractionPanel, false);
  SetShown(endSessionPanel, true);
  if (endSessionInfo) {
    endSessionInfo->SetCollectedData(collected, converted, boosted, total);
    endSessionInfo->AnimateResults();
  }
  // Pays the same total that the panel was given, and does so even when no results panel is wired.
  UserProfile::CloudUserRuntimeProfile::Wallet().FillUp(total);
  HoldRide(changeTimeScale);
  Analytics::AnalyticsManagement::LogDriftFinish(Scoring::TruncatedSeconds(rideModeLaunchingData.sessionDuration));
}

void RodeZuzovRideModeSceneBehaviour::ForceEndSession() {
  // A timed session that is left must not finish, and pay, behind the garage's loading screen.
  if (simpleTimerUI) simpleTimerUI->StopTimer();
  if (driftPointsCalculation) driftPointsCalculation->StopCalculating();
  LoadLobby();
}

}  // namespace Gameplay::Sessions
