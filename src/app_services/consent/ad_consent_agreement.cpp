/*
 * Asks for the player's ad consent at start-up and lets the player reopen the form later. `Start`
 * requests the consent state; the listener then either finishes at once or creates, loads and
 * shows a form, and finishes when it closes or fails. Finishing posts a job that raises
 * `OnConsentIsResolved` on the main thread. `LimitAdTracking` uses the same load-then-show path
 * but raises no resolution.
 */
#include "app_services/consent/ad_consent_agreement.h"

#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "platform/ads/consent_manager.h"

namespace PersonalData {

/// The finish of the consent step as it waits in the main-thread queue: it raises the step's resolution there, when
/// the step still exists.
struct AdConsentDoneTransmitter {
  engine::Ref<AdConsentAgreement> agreement;
  void operator()() const {
    // The reference is resolved when the job runs, not when it is posted, because the component
    // may be destroyed in between.
    if (AdConsentAgreement* step = agreement.get()) step->OnConsentIsResolved.Raise();
  }
};

/// Called on the consent manager's threads: it touches no game state, and hands the finish to the main thread,
/// where it checks that the component still exists.
class AdConsentAgreement::ConsentListener : public platform::ads::ConsentInfoListener,
                                            public platform::ads::ConsentFormListener,
                                            public std::enable_shared_from_this<ConsentListener> {
 public:
  ConsentListener(engine::Ref<AdConsentAgreement> owner, engine::MainThreadQueue& queue,
                  platform::ads::ConsentManager& source)
      : _owner(std::move(owner)), _queue(queue), _consentSource(source) {}

  void OnConsentInfoUpdated() override {
    if (!_consentSource.ShouldShowConsentDialog()) {
      Finish();
      return;
    }
    // `shared_from_this` needs a shared_ptr owner, which `Start` provides through make_shared.
    _consentForm = _consentSource.CreateForm(shared_from_this());
    if (!_consentForm) {
      // With no form there will be no form callback, so the step must finish here or its
      // resolution would never be raised.
      Finish();
      return;
    }
    // Loading comes after the form is stored, because `OnConsentFormLoaded` shows it through that
    // member.
    _consentForm->Load();
  }
  void OnConsentInfoUpdateFailed(const std::string& error) override {
    engine::Log::Warning("Ad consent could not be checked: {}", error);
    Finish();
  }
  void OnConsentFormLoaded() override {
    if (_consentForm) _consentForm->ShowAsDialog();
  }
  void OnConsentFormError(const std::string& error) override {
    engine::Log::Warning("Ad consent form failed: {}", error);
    // An error also counts as resolved: whoever waits for this step goes on without an answer from
    // the player.
    Finish();
  }
  void OnConsentFormClosed() override { Finish(); }

 private:
  void Finish() { _queue.Post(AdConsentDoneTransmitter{_owner}); }

  engine::Ref<AdConsentAgreement> _owner;
  engine::MainThreadQueue& _queue;
  platform::ads::ConsentManager& _consentSource;
  std::shared_ptr<platform::ads::ConsentForm> _consentForm;
};

std::string AdConsentAgreement::AdApplicationKey() {
  const engine::Config& config = engine::Application::Current().config();
  // Each platform other than "iphone" takes the Android key, desktop included.
  return config.GetString(config.GetString("platform") == "iphone" ? "adsAppKeyIphone" : "adsAppKeyAndroid");
}

void AdConsentAgreement::Start() {
  platform::ads::ConsentManager& source = platform::ads::Consents();
  // Kept in a member so that the component also holds the listener while the request is running.
  _listener = std::make_shared<ConsentListener>(engine::Ref<AdConsentAgreement>(this),
                                                engine::Application::Current().mainThread(), source);
  source.RequestConsentInfoUpdate(AdApplicationKey(), _listener);
}

class LimitAdTracking::FormListener : public platform::ads::ConsentFormListener {
 public:
  std::shared_ptr<platform::ads::ConsentForm> form;
  void OnConsentFormLoaded() override {
    if (form) form->ShowAsDialog();
  }
};

void LimitAdTracking::ChangeMind() {
  consentForm = std::make_shared<FormListener>();
  // The listener must exist first, since the form is created with it. It then holds the form, so
  // that the loaded callback can show it. If no form is created, nothing is loaded or shown.
  consentForm->form = platform::ads::Consents().CreateForm(consentForm);
  if (consentForm->form) consentForm->form->Load();
}

}  // namespace PersonalData
