#pragma once
/// The ad a reward screen shows: the video when one is loaded, else an interstitial when one is; none before the ad
/// service is up or when neither is loaded.
#include "app_services/ads/ad_type_base.h"

namespace UserInterfaceInteraction::RideLaunch {

bool IsLoaded(const AdvertisingServices::AdTypeBase* ad);
AdvertisingServices::AdTypeBase* VideoElseInterstitial();

}  // namespace UserInterfaceInteraction::RideLaunch
