/*
 * Trades an ad for two boosters and reports the outcome through the callbacks set by whoever
 * opened the offer.
 */
#include "ui/ride_launch/special_offer_before_ride_launch.h"

#include "app_services/ads/ad_service.h"
#include "app_services/analytics/analytics_management.h"
#include "rides/boosters/available_boosters.h"
#include "ui/ride_launch/ad_choice.h"

namespace UserInterfaceInteraction::RideLaunch {

using AdvertisingServices::AdService;
using Gameplay::Boosters::AvailableBoosters;

bool SpecialOfferBeforeRideLaunch::OfferIsAvailable() const {
  const bool adLoaded = IsLoaded(AdService::NonSkippable()) || IsLoaded(AdService::Interstitial());
  return adLoaded && !AvailableBoosters::MoneyBooster().IsActive() &&
         !AvailableBoosters::NoCollisionDetectionBooster().IsActive();
}

// Picks the ad anew, as the one that made the offer available may no longer be loaded. With none
// left the offer counts as skipped, so the ride still goes ahead.
void SpecialOfferBeforeRideLaunch::TryGetOffer() {
  AdvertisingServices::AdTypeBase* ad = VideoElseInterstitial();
  if (!ad) {
    if (onSkipped) onSkipped();
    return;
  }
  ShowAd(*ad, *this, &SpecialOfferBeforeRideLaunch::OnSuccessful, &SpecialOfferBeforeRideLaunch::SkipOffer);
}

void SpecialOfferBeforeRideLaunch::SkipOffer() {
  if (onSkipped) onSkipped();
}

// The boosters are switched on before the callback, because the callback may launch the ride at
// once and the ride should find them active.
void SpecialOfferBeforeRideLaunch::OnSuccessful() {
  AvailableBoosters::MoneyBooster().ActivateBooster(2, AvailableBoosters::CreateExpiringDateTime(0, 10));
  AvailableBoosters::NoCollisionDetectionBooster().ActivateBooster(1.15F,
                                                                   AvailableBoosters::CreateExpiringDateTime(0, 10));
  Analytics::AnalyticsManagement::LogAcceptedSpecialOffer();
  if (onSuccessful) onSuccessful();
}

}  // namespace UserInterfaceInteraction::RideLaunch
