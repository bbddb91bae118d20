#pragma once
/// The ad-consent manager: it knows whether the law asks this player for ad consent, shows its own form when it
/// does, and keeps the answer. Its listeners are called on the service's own thread.
#include <memory>
#include <string>

namespace platform::ads {

/// The consent that the ad service is initialised with.
struct Consent {
  bool asked = false;         // the player has answered the form
  bool personalised = false;  // the player allowed personalised ads
};

class ConsentInfoListener {
 public:
  virtual ~ConsentInfoListener() = default;
  virtual void OnConsentInfoUpdated() = 0;
  virtual void OnConsentInfoUpdateFailed(const std::string& error) = 0;
};

class ConsentFormListener {
 public:
  virtual ~ConsentFormListener() = default;
  virtual void OnConsentFormLoaded() {}
  virtual void OnConsentFormError(const std::string& /*error*/) {}
  virtual void OnConsentFormOpened() {}
  virtual void OnConsentFormClosed() {}
};

/// One consent form. Load and Show may be called from any thread.
class ConsentForm {
 public:
  virtual ~ConsentForm() = default;
  virtual void Load() = 0;
  virtual void ShowAsDialog() = 0;
};

class ConsentManager {
 public:
  virtual ~ConsentManager() = default;
  /// Asks whether consent is needed here; the listener hears once.
  virtual void RequestConsentInfoUpdate(const std::string& appKey, std::shared_ptr<ConsentInfoListener> listener) = 0;
  virtual bool ShouldShowConsentDialog() const = 0;
  virtual std::shared_ptr<ConsentForm> CreateForm(std::shared_ptr<ConsentFormListener> listener) = 0;
  virtual Consent CurrentConsent() const = 0;
};

/// The consent manager of this run: the one installed, else the desktop one.
ConsentManager& Consents();
void InstallConsentManager(std::shared_ptr<ConsentManager> manager);

}  // namespace platform::ads
