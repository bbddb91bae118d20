/*
 * Picks a loaded ad in a fixed order of preference, asking the ad service again at each call, so a
 * null result speaks for that moment and not for later ones.
 */
#include "ui/ride_launch/ad_choice.h"

#include "app_services/ads/ad_service.h"

namespace UserInterfaceInteraction::RideLaunch {

using AdvertisingServices::AdService;

bool IsLoaded(const AdvertisingServices::AdTypeBase* ad) { return ad && ad->IsLoaded(); }

AdvertisingServices::AdTypeBase* VideoElseInterstitial() {
  if (auto* video = AdService::NonSkippable(); IsLoaded(video)) return video;
  if (auto* interstitial = AdService::Interstitial(); IsLoaded(interstitial)) return interstitial;
  return nullptr;
}

}  // namespace UserInterfaceInteraction::RideLaunch
