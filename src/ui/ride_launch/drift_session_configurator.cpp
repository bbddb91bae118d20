/*
 * Turns the two selectors into a session length and starts the drift ride with it. The selector
 * listeners write the minutes and seconds fields, and the launch reads those fields, not the
 * selectors. When an offer stands in between, the launch waits for one of the two callbacks left
 * with it. A watched video lifts the limits in memory, after which the minutes list has to be
 * rebuilt.
 */
#include "ui/ride_launch/drift_session_configurator.h"

#include <string>

#include "app_services/ads/ad_service.h"
#include "app_services/analytics/analytics_management.h"
#include "rides/boosters/available_boosters.h"
#include "rides/launcher/ride_launcher.h"
#include "ui/ride_launch/ad_choice.h"
#include "ui/ride_launch/special_offer_before_ride_launch.h"

namespace UserInterfaceInteraction::RideLaunch {

using Analytics::AnalyticsManagement;
using Gameplay::RideModes::RideLauncher;

namespace {

constexpr int kSecondsStep = 15;  // the seconds items: 0, 15, 30
constexpr int kSecondsItems = 3;
constexpr float kIncreasedMaxPointsMultiplier = 10;
constexpr int kIncreasedMaxMinutes = 10;
// Counted from zero in a list that starts at 1 minute, so position 2 is the third item.
constexpr int kMinutesIndexAfterIncrease = 2;

}  // namespace

// The fields get their values before the selectors are filled, because filling reads the minute
// limit and the chosen length: with a limit of 3 the list holds 1, 2 and 3 min, and 1 min is
// shown.
void DriftSessionConfigurator::Awake() {
  _minutes = 1;
  _seconds = 0;
  _minPointsMultiplier = 1;
  _maxPointsMultiplier = 5;
  _maxMinutes = _defaultMaxMinutes;
  // Item 0 is 1 minute, hence the plus one here and the minus one when the list is filled.
  if (minutesSelector) minutesSelector->onValueChanged.Add(*this, [this](int index) { _minutes = index + 1; });
  if (secondsSelector)
    secondsSelector->onValueChanged.Add(*this, [this](int index) { _seconds = index * kSecondsStep; });
  FillMinutesSelector();
  FillSecondsSelector();
  if (increasedMinPointsMultiplierIndicator) increasedMinPointsMultiplierIndicator->SetActive(false);
  if (increasedMaxPointsMultiplierIndicator) {
    increasedMaxPointsMultiplierIndicator->SetActive(_sessionTimeAndMaxPtsMultiplierIsIncreased);
  }
  if (minPointsMultiplierText) minPointsMultiplierText->SetFormatted("{0:1}", _minPointsMultiplier);
}

void DriftSessionConfigurator::OnEnable() {
  if (timeConfiguratorPanel) timeConfiguratorPanel->SetActive(false);
  LaunchRide();
  Refresh();
}

void DriftSessionConfigurator::FillMinutesSelector() {
  if (!minutesSelector) return;
  minutesSelector->items.clear();
  for (int m = 1; m <= _maxMinutes; ++m) minutesSelector->items.push_back(std::to_string(m) + " min");
  // The shown item stays the chosen length while the list still holds it.
  minutesSelector->SetIndex(_minutes - 1, false);
}

void DriftSessionConfigurator::FillSecondsSelector() {
  if (!secondsSelector) return;
  secondsSelector->items.clear();
  for (int i = 0; i < kSecondsItems; ++i) secondsSelector->items.push_back(std::to_string(i * kSecondsStep) + " sec");
  // The reverse of the listener's sum: 30 seconds divided by the step of 15 gives position 2, the
  // last item.
  secondsSelector->SetIndex(_seconds / kSecondsStep, false);
}

// Either launches now or leaves the launch to the offer. A taken offer launches without collision
// detection; a skipped one launches with it, which agrees with the boosters, since the offer is
// available only while the no-collision booster is inactive.
void DriftSessionConfigurator::LaunchRide() {
  SpecialOfferBeforeRideLaunch* offer = specialOfferBeforeRideLaunch.get();
  if (offer && offer->OfferIsAvailable()) {
    if (timeConfiguratorPanel) timeConfiguratorPanel->SetActive(false);
    // The offer keeps these callbacks beyond this call, so they hold a reference that is tested
    // before use and do nothing once this component is gone.
    engine::Ref<DriftSessionConfigurator> self = this;
    offer->onSuccessful = [self] {
      if (self) self->LaunchWithCollisionDetection(false);
    };
    offer->onSkipped = [self] {
      if (self) self->LaunchWithCollisionDetection(true);
    };
    // Shown after both callbacks are in place, since the panel's buttons lead to them.
    if (offer->specialOfferPanel) offer->specialOfferPanel->SetActive(true);
    return;
  }
  LaunchWithCollisionDetection(!Gameplay::Boosters::AvailableBoosters::NoCollisionDetectionBooster().IsActive());
}

// The ride's values travel through the launcher's shared settings, so they must be written before
// the launch call. 2 min and 30 sec become 2 * 60 + 30 = 150 seconds.
void DriftSessionConfigurator::LaunchWithCollisionDetection(bool detectCollision) {
  RideLauncher::driftSessionDuration() = static_cast<float>(_minutes * 60 + _seconds);
  RideLauncher::targetDriftPointsCollectingSettings() = {
      0.21F, 0.03F, _minPointsMultiplier, _maxPointsMultiplier, 0.1F, detectCollision};
  RideLauncher::LaunchRide();
}

void DriftSessionConfigurator::Refresh() {
  if (increasedMaxPointsMultiplierIndicator) {
    increasedMaxPointsMultiplierIndicator->SetActive(_sessionTimeAndMaxPtsMultiplierIsIncreased);
  }
  if (maxPointsMultiplierText) maxPointsMultiplierText->SetFormatted("{0:1}", _maxPointsMultiplier);
  // The raise is on offer until it has been taken, and only if a video was loaded at the time of
  // this check; a video that loads later doesn't bring the button up by itself.
  if (increaseSessionTimeAndMaxPtsMultiplierGO) {
    increaseSessionTimeAndMaxPtsMultiplierGO->SetActive(!_sessionTimeAndMaxPtsMultiplierIsIncreased &&
                                                        IsLoaded(AdvertisingServices::AdService::NonSkippable()));
  }
}

// Asks for the video alone, with no interstitial in its place, to match the test that shows the
// button.
void DriftSessionConfigurator::TryIncreaseSessionTimeAndMaxPtsMultiplier() {
  AdvertisingServices::NonSkippableAdTypeBase* video = AdvertisingServices::AdService::NonSkippable();
  if (!video) {
    HideIncreaseButton();
    return;
  }
  ShowAd(*video, *this, &DriftSessionConfigurator::OnSessionTimeAndMaxPtsMultiplierIncreased,
         &DriftSessionConfigurator::HideIncreaseButton);
}

// The new limits and the flag come first because the next two calls read them: the refresh hides
// the button and shows the mark, and the refill lists 1 to 10 min. A player who had 1 min chosen
// then ends up with 3.
void DriftSessionConfigurator::OnSessionTimeAndMaxPtsMultiplierIncreased() {
  _maxPointsMultiplier = kIncreasedMaxPointsMultiplier;
  _maxMinutes = kIncreasedMaxMinutes;
  _sessionTimeAndMaxPtsMultiplierIsIncreased = true;
  Refresh();
  FillMinutesSelector();
  // The selector moves to "3 min" and the length follows it, so what the player reads is what the ride gets.
  if (minutesSelector) minutesSelector->SetIndex(kMinutesIndexAfterIncrease);
  AnalyticsManagement::LogIncreasedMaxDriftSessionTime();
  AnalyticsManagement::LogIncreasedMaxDriftPointsMultiplier();
}

void DriftSessionConfigurator::HideIncreaseButton() {
  if (increaseSessionTimeAndMaxPtsMultiplierGO) increaseSessionTimeAndMaxPtsMultiplierGO->SetActive(false);
}

}  // namespace UserInterfaceInteraction::RideLaunch
