#pragma once
/// The desktop consent manager: it asks for ad consent once per data folder, through its own form, and keeps the
/// answer in "ad_consent.json". With `ads=none` there is no form; with `ads=fails` the consent service is unreachable.
#include <filesystem>
#include <memory>
#include <mutex>

#include "engine/core/main_thread_queue.h"
#include "platform/ads/ads_mode.h"
#include "platform/ads/callback_thread.h"
#include "platform/ads/consent_manager.h"

namespace platform::ads {

class DesktopConsentManager : public ConsentManager, public std::enable_shared_from_this<DesktopConsentManager> {
 public:
  static std::shared_ptr<DesktopConsentManager> Create(AdsMode mode);
  DesktopConsentManager(AdsMode mode, std::filesystem::path file, engine::MainThreadQueue& mainThread);

  void RequestConsentInfoUpdate(const std::string& appKey, std::shared_ptr<ConsentInfoListener> listener) override;
  bool ShouldShowConsentDialog() const override;
  std::shared_ptr<ConsentForm> CreateForm(std::shared_ptr<ConsentFormListener> listener) override;
  Consent CurrentConsent() const override;

  /// The form's answer (main thread): kept, then the form's listener hears that it closed.
  void Answer(bool personalised, const std::shared_ptr<ConsentFormListener>& listener);

  /// Runs on the service's thread after `delay`.
  void Later(std::function<void()> action, std::chrono::milliseconds delay = std::chrono::milliseconds(0));
  engine::MainThreadQueue& mainThread() { return _mainThread; }
  AdsMode mode() const { return _mode; }

 private:
  void Store(const Consent& consent);

  const AdsMode _mode;
  const std::filesystem::path _file;
  engine::MainThreadQueue& _mainThread;
  mutable std::mutex _mutex;
  Consent _consent;
  CallbackThread _thread;  // last: it stops before the state it reads goes
};

}  // namespace platform::ads
