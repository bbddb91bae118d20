#pragma once
/// What the timed session controllers (racing and timed drift) share: a session timer that finishes the ride when
/// it runs out, a points scorer that runs with the session, and the results panel that the finish fills and the
/// wallet that it pays. Each mode names its scorer and says how long it lasts, what it pays and how it is logged.
#include "app_services/profile/cloud_wallet.h"
#include "app_services/timers/simple_timer_ui.h"
#include "engine/scene/game_object.h"
#include "rides/scoring/points_conversion.h"
#include "rides/sessions/ride_mode_scene_behaviour_base.h"

namespace Gameplay::Sessions {

/// `Scorer` has StartNewCalculating, PauseCalculating, ResumeCalculating and StopCalculating.
template <class T, class Scorer>
class TimedRideModeSceneBehaviour : public RideModeSceneBehaviourBase<T> {
 public:
  engine::Ref<Timers::SimpleTimer_UI> simpleTimerUI;
  engine::Ref<IBaseEndSessionUI> endSessionInfo;
  engine::Ref<engine::GameObject> mainInteractionPanel;
  engine::Ref<engine::GameObject> pausePanel;
  engine::Ref<engine::GameObject> endSessionPanel;

  void StartSession() override {
    if (!this->isInitialized) return;
    PrepareScorer();
    this->BeginSession();
    this->RelocateToDefaultPose();
    SetShown(mainInteractionPanel, true);
    StartTimer();
    if (Scorer* scorer = PointsScorer()) scorer->StartNewCalculating();
    ProcessBoosters();
  }

  /// Starts again where the car stands: no relocation, settings copy or boosters.
  void StartSessionWithoutRelocation() {
    if (!this->isInitialized) return;
    this->BeginSession();
    SetShown(mainInteractionPanel, true);
    StartTimer();
    if (Scorer* scorer = PointsScorer()) scorer->StartNewCalculating();
  }

  void PauseSession() override {
    HoldRide(true);
    if (simpleTimerUI) simpleTimerUI->PauseTimer();
    if (Scorer* scorer = PointsScorer()) scorer->PauseCalculating();
  }

  void ResumeSession() override {
    RunAtFullSpeed();
    this->ResetCarInput();
    if (simpleTimerUI) simpleTimerUI->ResumeTimer();
    if (Scorer* scorer = PointsScorer()) scorer->ResumeCalculating();
  }

  void RestartSession() override {
    StopSession();
    StartSession();
  }

  void SessionSuccessfulFinished() override {
    const Scoring::SessionEarnings earnings = Earnings();
    StopSession();
    SetShown(pausePanel, false);
    SetShown(mainInteractionPanel, false);
    SetShown(endSessionPanel, true);
    if (endSessionInfo) {
      endSessionInfo->SetCollectedData(earnings.collectedPoints, earnings.convertedMoney, earnings.boosterFactor,
                                       earnings.totalEarned);
    }
    UserProfile::CloudUserRuntimeProfile::Wallet().FillUp(earnings.totalEarned);
    HoldRide(true);
    LogFinish();
  }

  void ForceEndSession() override {
    StopSession();
    this->LoadLobby();
  }

 protected:
  /// The mode's scorer, or null when the screen has none.
  virtual Scorer* PointsScorer() = 0;
  /// The session's length in seconds.
  virtual float SessionDuration() const = 0;
  /// What the points collected so far pay.
  virtual Scoring::SessionEarnings Earnings() = 0;
  virtual void LogFinish() = 0;
  /// The first step of a start, before the ride is run.
  virtual void PrepareScorer() {}
  /// The last step of a start.
  virtual void ProcessBoosters() { ProcessEnginePowerBooster(); }

 private:
  void StartTimer() {
    if (!simpleTimerUI) return;
    engine::Ref<TimedRideModeSceneBehaviour> self(this);
    simpleTimerUI->StartTimer(SessionDuration(), [self] {
      if (self) self->SessionSuccessfulFinished();
    });
  }

  void StopSession() {
    if (simpleTimerUI) simpleTimerUI->StopTimer();
    if (Scorer* scorer = PointsScorer()) scorer->StopCalculating();
  }
};

}  // namespace Gameplay::Sessions
