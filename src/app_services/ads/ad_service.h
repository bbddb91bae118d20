#pragma once
/// The game's one door to ads. Both kinds are empty until the start-up stage has initialised the service, so no
/// screen shows an ad before start-up ends. Callers try the video first and fall back to an interstitial where
/// they offer one, testing `IsLoaded` before `Show`.
#include "app_services/ads/ad_type_base.h"

namespace AdvertisingServices {

class AdService {
 public:
  static bool IsInitialized();
  /// None before initialisation.
  static InterstitialAdTypeBase* Interstitial();
  static NonSkippableAdTypeBase* NonSkippable();

  /// Initialises the mediation adapter with the stored personal data and the current ad consent. Start-up only.
  static void Initialize();
};

}  // namespace AdvertisingServices
