#pragma once
/// Binds the game's two ad kinds to the ad-mediation service: initialisation with the platform's application key,
/// the player's consent and optional user data, and the service's notifications, which arrive on the service's
/// thread and are queued to the main thread before any game callback runs.
#include <memory>
#include <optional>
#include <string>

#include "app_services/ads/ad_type_base.h"
#include "app_services/ads/user_data_for_mediation.h"
#include "platform/ads/ad_sdk.h"

namespace engine {
class MainThreadQueue;
}

namespace AdvertisingServices::Runtime::MediationIntegration {

/// One kind's link to the service: the handlers of its latest show and the listener that runs them.
class MediationAdKind : public platform::ads::AdListener, public std::enable_shared_from_this<MediationAdKind> {
 public:
  MediationAdKind(platform::ads::AdFormat format, engine::MainThreadQueue& mainThread);

  bool IsLoadedNow() const;
  void ShowNow(AdCallback onClosed, const AdCallback& onIsNotLoaded, AdCallback onFailed);

  // Service thread.
  void OnAdFailedToLoad(const std::string& error) override;
  void OnAdShowFailed(const std::string& error) override;
  void OnAdClosed(bool finished) override;

 private:
  /// Drops both handlers of the current show.
  void ResetEvents();
  /// Main thread: runs one handler of the current show and drops both, so a show hears once.
  void Invoke(bool closed);
  void Enqueue(bool closed);

  const platform::ads::AdFormat _format;
  engine::MainThreadQueue& _mainThread;
  AdCallback OnClosed;  // the current show's closed handler
  AdCallback OnFailed;  // the current show's failure handler
};

class MediationInterstitialImpl : public InterstitialAdTypeBase, public MediationAdKind {
 public:
  explicit MediationInterstitialImpl(engine::MainThreadQueue& mainThread);
  bool IsLoaded() const override { return IsLoadedNow(); }
  void Show(AdCallback onClosed, AdCallback onIsNotLoaded, AdCallback onFailed) override {
    ShowNow(std::move(onClosed), onIsNotLoaded, std::move(onFailed));
  }
};

class MediationNonSkippableImpl : public NonSkippableAdTypeBase, public MediationAdKind {
 public:
  explicit MediationNonSkippableImpl(engine::MainThreadQueue& mainThread);
  bool IsLoaded() const override { return IsLoadedNow(); }
  void Show(AdCallback onClosed, AdCallback onIsNotLoaded, AdCallback onFailed) override {
    ShowNow(std::move(onClosed), onIsNotLoaded, std::move(onFailed));
  }
};

class MediationAdsService {
 public:
  static bool IsInitialized();
  static MediationInterstitialImpl* Interstitial();
  static MediationNonSkippableImpl* NonSkippable();
  /// The ad service's application key of the running platform (a setting); empty on every other platform.
  static std::string AppKey();

  static void Initialize(std::shared_ptr<MediationInterstitialImpl> interstitialImpl,
                         std::shared_ptr<MediationNonSkippableImpl> nonSkippableImpl,
                         const std::optional<UserDataForMediation>& userData, const platform::ads::Consent& consent);
};

}  // namespace AdvertisingServices::Runtime::MediationIntegration
