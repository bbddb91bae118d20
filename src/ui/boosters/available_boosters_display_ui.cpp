/*
 * Connects the booster cards to the stored boosters in both directions. Enabling the screen sets
 * each assigned card from its booster. A press on an offer goes through TryActivateBooster, which
 * asks the ad service for a non-skippable video and hands it a handler that calls ActivateBooster:
 * this stores the booster with its expiry time, then turns the card to its countdown. As the video
 * plays in between, ActivateBooster is static and works only on what the handler captured, not on
 * the screen's members.
 */
#include "ui/boosters/available_boosters_display_ui.h"

#include "app_services/ads/ad_service.h"
#include "app_services/analytics/analytics_management.h"
#include "rides/boosters/available_boosters.h"

namespace UserInterfaceInteraction::BoostersScreen {

using Analytics::AnalyticsManagement;
using Gameplay::Boosters::AvailableBoosters;
using Gameplay::Boosters::SimpleBoosterImpl;

SimpleBoosterImpl& AvailableBoostersDisplay_UI::MoneyBooster() { return AvailableBoosters::MoneyBooster(); }
SimpleBoosterImpl& AvailableBoostersDisplay_UI::EnginePowerBooster() { return AvailableBoosters::EnginePowerBooster(); }
SimpleBoosterImpl& AvailableBoostersDisplay_UI::DriftControlBooster() {
  return AvailableBoosters::DriftControlBooster();
}
SimpleBoosterImpl& AvailableBoostersDisplay_UI::NoCollisionDetectionBooster() {
  return AvailableBoosters::NoCollisionDetectionBooster();
}

void AvailableBoostersDisplay_UI::OnEnable() { RefreshBoostersUI(); }

void AvailableBoostersDisplay_UI::RefreshBoostersUI() {
  if (moneyBoosterInfoUI) moneyBoosterInfoUI->SetData(MoneyBooster());
  if (enginePowerBoosterInfoUI) enginePowerBoosterInfoUI->SetData(EnginePowerBooster());
  if (driftControlBoosterInfoUI) driftControlBoosterInfoUI->SetData(DriftControlBooster());
  if (noCollisionDetectionBoosterInfoUI) noCollisionDetectionBoosterInfoUI->SetData(NoCollisionDetectionBooster());
}

void AvailableBoostersDisplay_UI::TryGetMoneyBooster() {
  // The arguments after the booster are the factor, then hours and minutes: 2, 0 and 10 give a
  // factor of 2 for ten minutes.
  TryActivateBooster(moneyBoosterInfoUI, MoneyBooster(), 2, 0, 10, &AnalyticsManagement::LogIncreasedEarningsBooster);
}

void AvailableBoostersDisplay_UI::TryGetEnginePowerBooster() {
  TryActivateBooster(enginePowerBoosterInfoUI, EnginePowerBooster(), 1.2F, 0, 10,
                     &AnalyticsManagement::LogIncreasedEnginePowerBooster);
}

void AvailableBoostersDisplay_UI::TryGetDriftControlBooster() {
  TryActivateBooster(driftControlBoosterInfoUI, DriftControlBooster(), 1.15F, 0, 10,
                     &AnalyticsManagement::LogIncreasedDriftControlBooster);
}

// This offer reports the drift-control event: the analytics have no event of its own.
void AvailableBoostersDisplay_UI::TryGetNoCollisionDetectionBooster() {
  TryActivateBooster(noCollisionDetectionBoosterInfoUI, NoCollisionDetectionBooster(), 1.15F, 0, 10,
                     &AnalyticsManagement::LogIncreasedDriftControlBooster);
}

void AvailableBoostersDisplay_UI::TryActivateBooster(const engine::Ref<BoosterInfo_UI>& boosterInfoUI,
                                                     SimpleBoosterImpl& boosterImpl, float factor, double hours,
                                                     double minutes, std::function<void()> onSuccess) {
  // Tested before the ad service is asked, so a running booster keeps its factor and expiry and
  // costs no video.
  if (boosterImpl.IsActive()) return;
  AdvertisingServices::NonSkippableAdTypeBase* video = AdvertisingServices::AdService::NonSkippable();
  if (!video) return;  // the ad service has not started: as with no loaded video, the card keeps offering
  // The boosters live for the whole run, so the closed handler may hold one; the card may be gone by then.
  video->Show(
      [boosterInfoUI, &boosterImpl, factor, hours, minutes, onSuccess = std::move(onSuccess)] {
        // The capture copies the Ref itself, not the reference to the screen's member, which would
        // dangle once the screen was destroyed. The other two handlers are empty: unless this one
        // runs, booster and card stay as they were.
        ActivateBooster(boosterInfoUI, boosterImpl, factor, hours, minutes, onSuccess);
      },
      [] {}, [] {});
}

/// The video was watched: the booster is taken even when the screen went while the video played.
void AvailableBoostersDisplay_UI::ActivateBooster(const engine::Ref<BoosterInfo_UI>& boosterInfoUI,
                                                  SimpleBoosterImpl& boosterImpl, float factor, double hours,
                                                  double minutes, const std::function<void()>& onSuccess) {
  // Stored before the card is looked at, so a missing card costs only the display steps below.
  boosterImpl.ActivateBooster(factor, AvailableBoosters::CreateExpiringDateTime(hours, minutes));
  if (BoosterInfo_UI* card = boosterInfoUI.get()) {
    if (card->getBooster) card->getBooster->SetActive(false);
    if (card->timer) card->timer->SetActive(true);
    // Hours and minutes become seconds: 0 h and 10 min give 600. The same number serves as time
    // left and full length, so the countdown starts with a full bar at 10:00.
    const auto duration = static_cast<float>(minutes * 60 + hours * 3600);
    if (card->boosterRemainingTimeUI) card->boosterRemainingTimeUI->StartTimer(duration, duration);
  }
  // An empty std::function throws when called, hence the test.
  if (onSuccess) onSuccess();
}

}  // namespace UserInterfaceInteraction::BoostersScreen
