/*
 * Brings up the mediation adapter and hands its two ad objects to the game through base-class
 * pointers. `Initialize` fills a shared state record once, and the accessors only read it, so they
 * return null until then. Later calls of `Initialize` return at once.
 */
#include "app_services/ads/ad_service.h"

#include "app_services/ads/mediation_ads_service.h"
#include "app_services/consent/personal_user_info.h"
#include "engine/core/globals.h"
#include "engine/scene/application.h"

namespace AdvertisingServices {

namespace mi = Runtime::MediationIntegration;

namespace {
// The pointers are borrowed: the mediation service's own state holds the owning references.
struct AdServiceState {
  bool IsInitialized = false;
  InterstitialAdTypeBase* Interstitial = nullptr;
  NonSkippableAdTypeBase* NonSkippable = nullptr;
};
AdServiceState& State() { return engine::Globals::Get<AdServiceState>(); }
}  // namespace

bool AdService::IsInitialized() { return State().IsInitialized; }
InterstitialAdTypeBase* AdService::Interstitial() { return State().Interstitial; }
NonSkippableAdTypeBase* AdService::NonSkippable() { return State().NonSkippable; }

void AdService::Initialize() {
  AdServiceState& state = State();
  if (state.IsInitialized) return;
  if (!mi::MediationAdsService::IsInitialized()) {
    std::optional<PersonalData::PersonalUserData> personal;
    std::optional<mi::UserDataForMediation> userData;
    // Stored personal data is optional. If the read fails or yields nothing, `userData` stays
    // empty and the adapter passes no gender, age or id to the ad service.
    if (PersonalData::PersonalUserInfo::TryGetPersonalData(personal) && personal) {
      userData = mi::UserDataForMediation::From(*personal);
    }
    engine::MainThreadQueue& mainThread = engine::Application::Current().mainThread();
    mi::MediationAdsService::Initialize(std::make_shared<mi::MediationInterstitialImpl>(mainThread),
                                        std::make_shared<mi::MediationNonSkippableImpl>(mainThread), userData,
                                        platform::ads::Consents().CurrentConsent());
    state.Interstitial = mi::MediationAdsService::Interstitial();
    state.NonSkippable = mi::MediationAdsService::NonSkippable();
  }
  state.IsInitialized = true;
}

}  // namespace AdvertisingServices
