/*
 * Runs house ads through a cycle of load, show, close and load again, reporting the steps to the
 * format's listener from the worker thread. Initialize starts the first loads, Show uses up a
 * loaded ad, and HouseAdClosed starts the next load. One mutex guards the format states, user data
 * and consent. Posted work holds only a weak pointer, so the service must be owned by a shared_ptr
 * or its notifications are lost.
 */
#include "platform/ads/desktop_ad_sdk.h"

#include "engine/core/globals.h"
#include "engine/core/log.h"
#include "platform/ads/desktop_consent_manager.h"
#include "platform/ads/house_ad.h"

namespace platform::ads {

DesktopAdSdk::DesktopAdSdk(AdsMode mode) : _mode(mode) {}

void DesktopAdSdk::SetUserGender(AdGender gender) {
  std::lock_guard lock(_mutex);
  _userData.hasGender = true;
  _userData.gender = gender;
}

void DesktopAdSdk::SetUserAge(int age) {
  std::lock_guard lock(_mutex);
  _userData.hasAge = true;
  _userData.age = age;
}

void DesktopAdSdk::SetUserId(const std::string& id) {
  std::lock_guard lock(_mutex);
  _userData.userId = id;
}

void DesktopAdSdk::Initialize(const std::string& appKey, const std::vector<AdFormat>& formats, const Consent& consent) {
  {
    std::lock_guard lock(_mutex);
    // Only the first call counts: a later one changes neither the formats nor the consent.
    if (_initialized) return;
    _initialized = true;
    _appKey = appKey;
    _consent = consent;
    for (AdFormat f : formats) State(f).requested = true;
  }
  engine::Log::Info("house ads ready ({} formats, personalised: {})", formats.size(), consent.personalised);
  for (AdFormat f : formats) ScheduleLoad(f);
}

void DesktopAdSdk::SetListener(AdFormat format, std::shared_ptr<AdListener> listener) {
  std::lock_guard lock(_mutex);
  State(format).listener = std::move(listener);
}

bool DesktopAdSdk::IsLoaded(AdFormat format) const {
  std::lock_guard lock(_mutex);
  return State(format).loaded;
}

bool DesktopAdSdk::Serves(AdFormat format) const {
  switch (_mode) {
    case AdsMode::None:
      return false;
    case AdsMode::InterstitialOnly:
      return format == AdFormat::Interstitial;
    case AdsMode::Ok:
    case AdsMode::Fails:
      return true;
  }
  return false;
}

// The listener is looked up when the action runs, not when it is posted, so a replacement made in
// between gets the call. It is copied under the lock and called after release, which lets it call
// back into the service without blocking on the same mutex.
template <class F>
void DesktopAdSdk::Notify(AdFormat format, F call, std::chrono::milliseconds delay) {
  std::weak_ptr<DesktopAdSdk> weak = weak_from_this();
  _thread.Post(
      [weak, format, call] {
        auto self = weak.lock();
        if (!self) return;
        std::shared_ptr<AdListener> listener;
        {
          std::lock_guard lock(self->_mutex);
          listener = self->State(format).listener;
        }
        if (listener) call(*listener);
      },
      delay);
}

void DesktopAdSdk::ScheduleLoad(AdFormat format) {
  // A format that is not served never gets its loaded flag, so IsLoaded stays false and Show
  // reports a failure.
  if (!Serves(format)) {
    Notify(
        format, [](AdListener& l) { l.OnAdFailedToLoad("no fill"); }, kLoadDelay);
    return;
  }
  std::weak_ptr<DesktopAdSdk> weak = weak_from_this();
  _thread.Post(
      [weak, format] {
        auto self = weak.lock();
        if (!self) return;
        std::shared_ptr<AdListener> listener;
        {
          std::lock_guard lock(self->_mutex);
          // Set before the listener is told, so that IsLoaded already answers true inside
          // OnAdLoaded.
          self->State(format).loaded = true;
          listener = self->State(format).listener;
        }
        if (listener) listener->OnAdLoaded();
      },
      kLoadDelay);
}

void DesktopAdSdk::Show(AdFormat format) {
  {
    std::lock_guard lock(_mutex);
    if (!State(format).loaded) {
      Notify(format, [](AdListener& l) { l.OnAdShowFailed("no ad loaded"); });
      return;
    }
    // One load pays for one show: a second Show before the next load ends in "no ad loaded".
    State(format).loaded = false;
  }
  if (_mode == AdsMode::Fails || HouseAd::Showing()) {
    Notify(format, [](AdListener& l) { l.OnAdShowFailed("the house ad could not be shown"); });
    // No house ad was opened, so HouseAdClosed will not come to reload this format; it has to
    // happen here.
    ScheduleLoad(format);
    return;
  }
  HouseAd::Open(format, weak_from_this());
  Notify(format, [](AdListener& l) { l.OnAdShown(); });
}

// Posting order is what the listener hears: a video watched to its end gives OnAdFinished, then
// OnAdClosed(true), then OnAdLoaded.
void DesktopAdSdk::HouseAdClosed(AdFormat format, bool finished) {
  if (format == AdFormat::NonSkippableVideo && finished) Notify(format, [](AdListener& l) { l.OnAdFinished(); });
  Notify(format, [finished](AdListener& l) { l.OnAdClosed(finished); });
  ScheduleLoad(format);
}

DesktopAdSdk::UserData DesktopAdSdk::userData() const {
  std::lock_guard lock(_mutex);
  return _userData;
}

bool DesktopAdSdk::initialized() const {
  std::lock_guard lock(_mutex);
  return _initialized;
}

std::string DesktopAdSdk::appKey() const {
  std::lock_guard lock(_mutex);
  return _appKey;
}

namespace {
struct AdServices {
  std::shared_ptr<AdSdk> sdk;
  std::shared_ptr<ConsentManager> consents;
};
}  // namespace

AdSdk& Sdk() {
  AdServices& services = engine::Globals::Get<AdServices>();
  // Made on first use, so a service installed earlier keeps the desktop one from being created.
  // Installing null brings the desktop one back at the next call.
  if (!services.sdk) services.sdk = std::make_shared<DesktopAdSdk>(CurrentAdsMode());
  return *services.sdk;
}

void InstallSdk(std::shared_ptr<AdSdk> sdk) { engine::Globals::Get<AdServices>().sdk = std::move(sdk); }

ConsentManager& Consents() {
  AdServices& services = engine::Globals::Get<AdServices>();
  if (!services.consents) services.consents = DesktopConsentManager::Create(CurrentAdsMode());
  return *services.consents;
}

void InstallConsentManager(std::shared_ptr<ConsentManager> manager) {
  engine::Globals::Get<AdServices>().consents = std::move(manager);
}

}  // namespace platform::ads
