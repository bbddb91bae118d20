#pragma once
/// Draws the ad-consent form whenever the consent manager shows it: a modal card that says what the ads use and
/// offers the two answers. The answer goes to the form, which hands it to the consent manager and closes.
#include "engine/scene/component.h"
#include "engine/ui/panel_transition.h"

namespace platform::ads {
class ConsentFormScreen;
}

namespace Scenes {

class AdConsentDialog : public engine::Component {
 public:
  /// Over the screens and the banner, under the alerts.
  static constexpr int kSortOrder = 950;

  /// Makes the persistent dialog.
  static AdConsentDialog& Install();

 protected:
  void LateUpdate() override;

 private:
  void Build();
  void Answer(bool personalised);

  engine::Ref<engine::GameObject> _layer;
  engine::Ref<platform::ads::ConsentFormScreen> _form;  // the form on screen
};

}  // namespace Scenes
