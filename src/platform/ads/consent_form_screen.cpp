/*
 * Opens the consent dialog, remembers it in the globals so that others can ask for it, and passes
 * one answer to the manager before the dialog is destroyed.
 */
#include "platform/ads/consent_form_screen.h"

#include "engine/core/globals.h"
#include "engine/scene/scene.h"
#include "platform/ads/desktop_consent_manager.h"

namespace platform::ads {

namespace {
struct ShowingConsentForm {
  engine::Ref<ConsentFormScreen> form;
};
}  // namespace

ConsentFormScreen& ConsentFormScreen::Open(std::weak_ptr<DesktopConsentManager> manager,
                                           std::shared_ptr<ConsentFormListener> listener) {
  engine::GameObject& go = engine::CreateGameObject("AdConsentForm");
  // Kept inactive until the fields and widgets are in place, so the dialog becomes active
  // complete.
  go.SetActive(false);
  engine::DontDestroyOnLoad(go);
  ConsentFormScreen& form = go.AddComponent<ConsentFormScreen>();
  form._manager = std::move(manager);
  form._listener = std::move(listener);
  engine::Globals::Get<ShowingConsentForm>().form = &form;
  form.BuildScreen();
  go.SetActive(true);
  return form;
}

ConsentFormScreen* ConsentFormScreen::Showing() {
  ConsentFormScreen* form = engine::Globals::Get<ShowingConsentForm>().form.get();
  // An answered form no longer counts as showing, even if its object still exists.
  return form && !form->_answered ? form : nullptr;
}

void ConsentFormScreen::Answer(bool personalised) {
  if (_answered) return;
  _answered = true;
  // If the manager is gone, the answer is not stored, but the form still closes.
  if (auto manager = _manager.lock()) manager->Answer(personalised, _listener);
  engine::Destroy(gameObject());
}

}  // namespace platform::ads
