#pragma once
/// The ad-mediation service as the game sees it: two full-screen formats, a listener per format and the user data
/// that ad networks may use. Listeners are called on the service's own thread, never on the main thread.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/consent_manager.h"

namespace platform::ads {

enum class AdFormat { Interstitial, NonSkippableVideo };

enum class AdGender { Male, Female, Other };

/// Notifications of one format. Each arrives on the service's thread.
class AdListener {
 public:
  virtual ~AdListener() = default;
  virtual void OnAdLoaded() {}
  virtual void OnAdFailedToLoad(const std::string& /*error*/) {}
  virtual void OnAdShowFailed(const std::string& /*error*/) {}
  virtual void OnAdShown() {}
  /// `finished`: a video played to its end (always true for an interstitial).
  virtual void OnAdClosed(bool /*finished*/) {}
  virtual void OnAdClicked() {}
  virtual void OnAdFinished() {}
  virtual void OnAdExpired() {}
};

class AdSdk {
 public:
  virtual ~AdSdk() = default;

  virtual void SetUserGender(AdGender gender) = 0;
  virtual void SetUserAge(int age) = 0;
  virtual void SetUserId(const std::string& id) = 0;

  virtual void Initialize(const std::string& appKey, const std::vector<AdFormat>& formats, const Consent& consent) = 0;
  /// The listener stays with the service until replaced.
  virtual void SetListener(AdFormat format, std::shared_ptr<AdListener> listener) = 0;
  /// Main thread.
  virtual bool IsLoaded(AdFormat format) const = 0;
  /// Main thread. Shows the loaded ad of this format; the listener hears how it went.
  virtual void Show(AdFormat format) = 0;
};

/// The service of this run: the one installed, else the desktop house ads.
AdSdk& Sdk();
/// Replaces the service for the rest of the run (tests, another platform).
void InstallSdk(std::shared_ptr<AdSdk> sdk);

}  // namespace platform::ads
