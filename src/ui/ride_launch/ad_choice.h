#pragma once
/// How the launch screens show their reward ads: the video when one is loaded, else an interstitial, and the
/// outcome handed back to the screen only while it still exists.
#include "app_services/ads/ad_type_base.h"
#include "engine/core/object.h"

namespace UserInterfaceInteraction::RideLaunch {

bool IsLoaded(const AdvertisingServices::AdTypeBase* ad);
/// None before the ad service is up or when neither kind is loaded.
AdvertisingServices::AdTypeBase* VideoElseInterstitial();

/// Shows `ad`; once it closes `onClosed` runs on `owner`, and `onOther` when it was not loaded or failed. Nothing
/// runs once `owner` is gone.
template <class T>
void ShowAd(AdvertisingServices::AdTypeBase& ad, T& owner, void (T::*onClosed)(), void (T::*onOther)()) {
  const engine::Ref<T> self = &owner;
  const auto on = [self](void (T::*member)()) {
    return [self, member] {
      if (self) (self.get()->*member)();
    };
  };
  ad.Show(on(onClosed), on(onOther), on(onOther));
}

}  // namespace UserInterfaceInteraction::RideLaunch
