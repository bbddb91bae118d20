/*
 * Locks or opens the multiplayer button on each enable, depending on which ads are loaded.
 * GiveAccess unlocks the button whatever its argument, which only records whether an ad was
 * watched. GetAccess prefers the non-skippable ad, and all the callbacks it passes end in
 * GiveAccess, so an ad that does not count as watched still opens the gate.
 */
#include "online/browser/multiplayer_access_resolver.h"

#include "app_services/ads/ad_service.h"
#include "app_services/analytics/analytics_management.h"

using Analytics::AnalyticsManagement;

namespace Multiplayer {

using AdvertisingServices::AdService;

namespace {

bool IsLoaded(const AdvertisingServices::AdTypeBase* ad) { return ad && ad->IsLoaded(); }

}  // namespace

void MultiplayerAccessResolver::OnEnable() {
  // A loaded interstitial locks the button even for a player who has watched an ad before.
  if ((!_hasAccess && IsLoaded(AdService::NonSkippable())) || IsLoaded(AdService::Interstitial())) {
    WatchAdToGetAccess();
  } else {
    GiveAccess(false);
  }
}

void MultiplayerAccessResolver::WatchAdToGetAccess() {
  if (multiplayerButton) multiplayerButton->interactable = false;
  if (getAccessPanel) getAccessPanel->SetActive(true);
}

void MultiplayerAccessResolver::GiveAccess(bool hasWatchedAd) {
  if (multiplayerButton) multiplayerButton->interactable = true;
  if (getAccessPanel) getAccessPanel->SetActive(false);
  // Passing false also drops access earned earlier, so a non-skippable ad loaded by the next
  // enable locks the button again.
  _hasAccess = hasWatchedAd;
}

void MultiplayerAccessResolver::GetAccess() {
  // The callbacks may run after this component is destroyed, so they hold a Ref and test it before
  // use.
  engine::Ref<MultiplayerAccessResolver> self = this;
  auto open = [self](bool watched) {
    if (self) self->GiveAccess(watched);
  };
  if (auto* video = AdService::NonSkippable(); IsLoaded(video)) {
    video->Show(
        [open] {
          open(true);
          AnalyticsManagement::LogShowedNonSkippableBeforeMultiplayer();
        },
        [open] { open(false); }, [open] { open(false); });
  } else if (auto* interstitial = AdService::Interstitial(); IsLoaded(interstitial)) {
    interstitial->Show(
        [open] {
          open(true);
          AnalyticsManagement::LogShowedInterstitialBeforeMultiplayer();
        },
        [open] { open(false); }, [open] { open(false); });
  } else {
    GiveAccess(false);
  }
}

}  // namespace Multiplayer
