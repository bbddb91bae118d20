#pragma once
/// The offer shown before a drift ride: an ad in exchange for double credits and no collision detection for ten
/// minutes. The drift session builder sets both callbacks before it shows the panel; whichever way the offer ends
/// (taken, skipped, no ad, a failed ad), exactly one of them runs.
#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace UserInterfaceInteraction::RideLaunch {

class SpecialOfferBeforeRideLaunch : public engine::Component {
 public:
  engine::Ref<engine::GameObject> specialOfferPanel;
  std::function<void()> onSuccessful;  // the offer was taken and paid
  std::function<void()> onSkipped;     // skipped, or no ad could be shown

  /// An ad of either kind is loaded and neither the money nor the no-collision booster is active.
  bool OfferIsAvailable() const;
  /// The accept button: the video, else the interstitial; the boosters once it closes.
  void TryGetOffer();
  /// The skip button.
  void SkipOffer();

 private:
  void OnSuccessful();
};

}  // namespace UserInterfaceInteraction::RideLaunch
