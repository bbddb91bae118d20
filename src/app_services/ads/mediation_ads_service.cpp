/*
 * Connects the game's two ad kinds to the ad service. A show stores its handlers in the kind's
 * object and starts the ad; the service's later notification is posted to the main thread, where
 * `Invoke` runs the matching handler. Handlers are therefore set, run and cleared on the main
 * thread only, provided game code calls `Show` there. `MediationAdsService` owns one object per
 * kind and registers each as the listener of its format.
 */
#include "app_services/ads/mediation_ads_service.h"

#include "engine/core/globals.h"
#include "engine/core/log.h"
#include "engine/core/main_thread_queue.h"
#include "engine/scene/application.h"

namespace AdvertisingServices::Runtime::MediationIntegration {

namespace pads = platform::ads;

MediationAdKind::MediationAdKind(pads::AdFormat format, engine::MainThreadQueue& mainThread)
    : _format(format), _mainThread(mainThread) {}

bool MediationAdKind::IsLoadedNow() const { return pads::Sdk().IsLoaded(_format); }

void MediationAdKind::ShowNow(AdCallback onClosed, const AdCallback& onIsNotLoaded, AdCallback onFailed) {
  // Drops what an earlier show left behind, even when no ad is loaded now, so an old handler
  // cannot answer for this call.
  ResetEvents();
  if (pads::Sdk().IsLoaded(_format)) {
    // Stored before the service is told to show, so that the handlers are in place whenever its
    // notification arrives.
    OnClosed = std::move(onClosed);
    OnFailed = std::move(onFailed);
    pads::Sdk().Show(_format);
  } else if (onIsNotLoaded) {
    // Runs inside the call to `ShowNow`, not through the queue, so the caller must be ready for it
    // before `Show` returns.
    onIsNotLoaded();
  }
}

void MediationAdKind::ResetEvents() {
  OnClosed = nullptr;
  OnFailed = nullptr;
}

void MediationAdKind::Invoke(bool closed) {
  // Both go before the handler runs: the handler may start the next show, and this one must not hear again.
  AdCallback handler = closed ? std::move(OnClosed) : std::move(OnFailed);
  // Moving from a std::function leaves its content unspecified, and the handler not chosen is
  // still set, so both are cleared explicitly.
  ResetEvents();
  if (handler) handler();
}

void MediationAdKind::Enqueue(bool closed) {
  // The queued job holds only a weak reference, so it does not prolong the object's life and does
  // nothing once the object is gone. The object must be owned by a shared_ptr: otherwise
  // `weak_from_this` is empty and no handler would ever run.
  std::weak_ptr<MediationAdKind> weak = weak_from_this();
  _mainThread.Post([weak, closed] {
    if (auto self = weak.lock()) self->Invoke(closed);
  });
}

void MediationAdKind::OnAdFailedToLoad(const std::string& error) {
  engine::Log::Info("ad failed to load: {}", error);
  // Load failures share the path of show failures. When no show has handlers waiting, `Invoke`
  // finds an empty function and nothing happens.
  Enqueue(false);
}

void MediationAdKind::OnAdShowFailed(const std::string& error) {
  engine::Log::Info("ad show failed: {}", error);
  Enqueue(false);
}

void MediationAdKind::OnAdClosed(bool /*finished*/) { Enqueue(true); }

MediationInterstitialImpl::MediationInterstitialImpl(engine::MainThreadQueue& mainThread)
    : MediationAdKind(pads::AdFormat::Interstitial, mainThread) {}

MediationNonSkippableImpl::MediationNonSkippableImpl(engine::MainThreadQueue& mainThread)
    : MediationAdKind(pads::AdFormat::NonSkippableVideo, mainThread) {}

namespace {
// Holds the owning references behind the raw pointers that the accessors below give out.
struct MediationState {
  bool IsInitialized = false;
  std::shared_ptr<MediationInterstitialImpl> Interstitial;
  std::shared_ptr<MediationNonSkippableImpl> NonSkippable;
};
MediationState& State() { return engine::Globals::Get<MediationState>(); }
}  // namespace

bool MediationAdsService::IsInitialized() { return State().IsInitialized; }
MediationInterstitialImpl* MediationAdsService::Interstitial() { return State().Interstitial.get(); }
MediationNonSkippableImpl* MediationAdsService::NonSkippable() { return State().NonSkippable.get(); }

std::string MediationAdsService::AppKey() {
  const engine::Config& config = engine::Application::Current().config();
  // A configuration without a platform entry counts as desktop, which falls through to the empty
  // key.
  const std::string platform = config.Has("platform") ? config.GetString("platform") : "desktop";
  if (platform == "android") return config.GetString("adsAppKeyAndroid");
  if (platform == "iphone") return config.GetString("adsAppKeyIphone");
  return {};
}

void MediationAdsService::Initialize(std::shared_ptr<MediationInterstitialImpl> interstitialImpl,
                                     std::shared_ptr<MediationNonSkippableImpl> nonSkippableImpl,
                                     const std::optional<UserDataForMediation>& userData,
                                     const pads::Consent& consent) {
  MediationState& state = State();
  // A repeated call leaves the first pair of objects and the first consent in place and ignores
  // its arguments.
  if (state.IsInitialized) return;
  state.Interstitial = std::move(interstitialImpl);
  state.NonSkippable = std::move(nonSkippableImpl);
  pads::AdSdk& sdk = pads::Sdk();
  if (userData) {
    switch (userData->gender) {
      // An undisclosed gender is not sent at all, whereas a value outside the three named cases is
      // sent as Other. Age and nickname are passed on in each case.
      case PersonalData::Gender::DoNotIndicate:
        break;
      case PersonalData::Gender::Male:
        sdk.SetUserGender(pads::AdGender::Male);
        break;
      case PersonalData::Gender::Female:
        sdk.SetUserGender(pads::AdGender::Female);
        break;
      default:
        sdk.SetUserGender(pads::AdGender::Other);
        break;
    }
    sdk.SetUserAge(userData->age);
    sdk.SetUserId(userData->nickname);
  }
  sdk.Initialize(AppKey(), {pads::AdFormat::Interstitial, pads::AdFormat::NonSkippableVideo}, consent);
  sdk.SetListener(pads::AdFormat::Interstitial, state.Interstitial);
  sdk.SetListener(pads::AdFormat::NonSkippableVideo, state.NonSkippable);
  state.IsInitialized = true;
}

}  // namespace AdvertisingServices::Runtime::MediationIntegration
