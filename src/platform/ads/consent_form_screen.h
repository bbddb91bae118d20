#pragma once
/// The desktop ad-consent form: a dialog above everything with a short explanation and two answers. Made on the
/// main thread when the consent manager shows its form; it goes away once answered.
#include <memory>

#include "engine/scene/component.h"
#include "platform/ads/consent_manager.h"

namespace platform::ads {

class DesktopConsentManager;

class ConsentFormScreen : public engine::Component {
 public:
  static ConsentFormScreen& Open(std::weak_ptr<DesktopConsentManager> manager,
                                 std::shared_ptr<ConsentFormListener> listener);
  /// The form on screen now, if any.
  static ConsentFormScreen* Showing();

  /// The two answer buttons.
  void Accept() { Answer(true); }
  void Decline() { Answer(false); }

 private:
  void Answer(bool personalised);
  /// The dialog: a dimmed backdrop and a panel with the question and two answers ("ad-consent-yes", "ad-consent-no").
  void BuildScreen();

  std::weak_ptr<DesktopConsentManager> _manager;
  std::shared_ptr<ConsentFormListener> _listener;
  bool _answered = false;
};

}  // namespace platform::ads
