#pragma once
/// Starts the analytics service once per run and records the game's events. Until the service has started and its
/// consent check has passed, every event is dropped at once, so callers never wait or check; nothing is kept for later.
#include <string>

#include "engine/scene/component.h"

namespace Analytics {

class AnalyticsManagement : public engine::Component {
 public:
  static constexpr const char* AppliedPromoCodeEventKey = "appliedPromoCode";
  static constexpr const char* SceneLoadedEventKey = "sceneLoaded";
  static constexpr const char* RideModeStartedEventKey = "rideModeStarted";
  static constexpr const char* RideModeFinishedEventKey = "rideModeFinished";
  static constexpr const char* PromoCodeParameterKey = "promoCode";
  static constexpr const char* SceneNameParameterKey = "sceneName";
  static constexpr const char* RideModeTypeParameterKey = "rideModeType";
  static constexpr const char* RideSessionDurationParameterKey = "rideSessionDuration";

  /// True once the service started and its consent check returned; never cleared again this run.
  static bool ServicesIsInitialized();

  static void LogAppliedPromoCode(const std::string& promoCode);
  static void LogLoadedLobbyScene();
  /// Durations in whole seconds.
  static void LogDriftStart(int durationTime);
  static void LogRacingStart(int durationTime);
  static void LogDriftFinish(int durationTime);
  static void LogRacingFinish(int durationTime);

  // Ad impressions, one per placement the player watched.
  static void LogIncreasedMaxDriftSessionTime();
  static void LogIncreasedMinDriftPointsMultiplier();
  static void LogIncreasedMaxDriftPointsMultiplier();
  static void LogIncreasedEarningsBooster();
  static void LogIncreasedEnginePowerBooster();
  static void LogIncreasedDriftControlBooster();
  static void LogGetFreeCreditsForAd();
  static void LogAcceptedSpecialOffer();
  static void LogShowedNonSkippableBeforeMultiplayer();
  static void LogShowedInterstitialBeforeMultiplayer();

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine StartServices();
};

}  // namespace Analytics
