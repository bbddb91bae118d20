/*
 * Starts the analytics service and turns the game's calls into its events and ad impressions.
 * `Start` launches a routine that waits first for the service and then for its consent check, and
 * sets one shared flag at the end. The static log methods test that flag and need no instance of
 * the component, so they may be called from anywhere in the game code. Ride events and ad
 * impressions each go through one helper, which keeps their form uniform.
 */
#include "app_services/analytics/analytics_management.h"

#include "engine/core/globals.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "platform/analytics/analytics_service.h"

namespace Analytics {

namespace {

namespace pa = platform::analytics;

struct AnalyticsState {
  bool _servicesIsInitialized = false;
};

// The single gate for recording. A new log method must test it, directly or through one of the two
// helpers below.
bool Ready() { return engine::Globals::Get<AnalyticsState>()._servicesIsInitialized; }

void LogRide(const char* event, const char* rideModeType, int durationTime) {
  if (!Ready()) return;
  // Both ride events carry the same two parameters. `LogDriftStart(120)` records "rideModeStarted"
  // with rideModeType "drift" and rideSessionDuration 120, widened to 64 bits.
  pa::Service().RecordEvent(
      event, {{AnalyticsManagement::RideModeTypeParameterKey, std::string(rideModeType)},
              {AnalyticsManagement::RideSessionDurationParameterKey, static_cast<std::int64_t>(durationTime)}});
}

void LogImpression(const char* placementId, const char* placementName) {
  if (!Ready()) return;
  // The status is fixed as Completed, so call this only after the ad has been watched.
  pa::Service().RecordAdImpression(
      {pa::AdCompletionStatus::Completed, pa::AdProvider::Other, placementId, placementName});
}

/// True when the task succeeded; otherwise says why in the log.
bool Succeeded(const pa::Task& task, const char* step) {
  // Meant for a task that is already done: any outcome other than the two named here is logged as
  // an error. A failed consent check is logged as information only.
  switch (task.outcome) {
    case pa::Task::Outcome::Succeeded:
      return true;
    case pa::Task::Outcome::ConsentCheckFailed:
      engine::Log::Info("analytics consent check failed: {}", task.reason);
      return false;
    default:
      engine::Log::Error("analytics {} failed: {}", step, task.reason);
      return false;
  }
}

}  // namespace

bool AnalyticsManagement::ServicesIsInitialized() { return Ready(); }

// Keeps the object across scene changes, so that loading a scene does not destroy it while the
// routine is waiting.
void AnalyticsManagement::Awake() { engine::DontDestroyOnLoad(gameObject()); }

void AnalyticsManagement::Start() { StartRoutine(StartServices()); }

engine::Routine AnalyticsManagement::StartServices() {
  std::shared_ptr<const pa::Task> started = pa::Service().StartServices({"production"});
  // The lambda captures a raw pointer. It stays valid because `started` lives in the routine's own
  // frame and holds the task across the wait.
  co_await engine::WaitUntil([task = started.get()] { return task->done(); });
  if (!Succeeded(*started, "start")) co_return;
  std::shared_ptr<const pa::Task> consents = pa::Service().CheckForRequiredConsents();
  co_await engine::WaitUntil([task = consents.get()] { return task->done(); });
  // Either early exit leaves the flag false, and this routine does not try again, so events go on
  // being dropped.
  if (!Succeeded(*consents, "consent check")) co_return;
  // Set last, so that no event can be recorded between the start of the service and the consent
  // result.
  engine::Globals::Get<AnalyticsState>()._servicesIsInitialized = true;
}

void AnalyticsManagement::LogAppliedPromoCode(const std::string& promoCode) {
  if (!Ready()) return;
  pa::Service().RecordEvent(AppliedPromoCodeEventKey, {{PromoCodeParameterKey, promoCode}});
}

void AnalyticsManagement::LogLoadedLobbyScene() {
  if (!Ready()) return;
  pa::Service().RecordEvent(SceneLoadedEventKey, {{SceneNameParameterKey, std::string("lobby")}});
}

// The four ride methods differ only in event key and mode name. The mode strings are recorded as
// data, so start and finish must use the same spelling to be matched.
void AnalyticsManagement::LogDriftStart(int durationTime) { LogRide(RideModeStartedEventKey, "drift", durationTime); }
void AnalyticsManagement::LogRacingStart(int durationTime) { LogRide(RideModeStartedEventKey, "racing", durationTime); }
void AnalyticsManagement::LogDriftFinish(int durationTime) { LogRide(RideModeFinishedEventKey, "drift", durationTime); }
void AnalyticsManagement::LogRacingFinish(int durationTime) {
  LogRide(RideModeFinishedEventKey, "racing", durationTime);
}

void AnalyticsManagement::LogIncreasedMaxDriftSessionTime() {
  // The first string is the placement id and the second its name. They differ for the upgrades and
  // boosters but are equal for the credits, the special offer and the multiplayer ads.
  LogImpression("maxDriftSessionIncreased", "increasedMaxDriftTime");
}
void AnalyticsManagement::LogIncreasedMinDriftPointsMultiplier() {
  LogImpression("minDriftPtsMultiplierIncreased", "increasedMinDriftPointsMultiplier");
}
void AnalyticsManagement::LogIncreasedMaxDriftPointsMultiplier() {
  LogImpression("maxDriftPtsMultiplierIncreased", "increasedMaxDriftPointsMultiplier");
}
void AnalyticsManagement::LogIncreasedEarningsBooster() {
  LogImpression("increaseEarningsBooster", "increasedEarningsBooster");
}
void AnalyticsManagement::LogIncreasedEnginePowerBooster() {
  LogImpression("increaseEnginePowerBooster", "increasedEnginePowerBooster");
}
void AnalyticsManagement::LogIncreasedDriftControlBooster() {
  LogImpression("increaseDriftControlBooster", "increasedDriftControlBooster");
}
void AnalyticsManagement::LogGetFreeCreditsForAd() {
  LogImpression("getFreeCreditsForWatchingAd", "getFreeCreditsForWatchingAd");
}
void AnalyticsManagement::LogAcceptedSpecialOffer() {
  LogImpression("specialOfferBeforeRideLaunch", "specialOfferBeforeRideLaunch");
}
void AnalyticsManagement::LogShowedNonSkippableBeforeMultiplayer() {
  LogImpression("nonSkippableBeforeMultiplayer", "nonSkippableBeforeMultiplayer");
}
void AnalyticsManagement::LogShowedInterstitialBeforeMultiplayer() {
  LogImpression("interstitialBeforeMultiplayer", "interstitialBeforeMultiplayer");
}

}  // namespace Analytics
