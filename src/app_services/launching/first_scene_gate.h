#pragma once
/// The gate of the launch scene: unless the player's gender, age, nickname and consent to the privacy policy and the
/// terms are stored already, a form collects them; then the ad-consent step resolves and the scene
/// "ServicesInitializing" loads, once, however often the ad-consent step reports.
#include <string>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class InputField;
class Selector;
class Text;
class Toggle;
class UIAnimator;
}  // namespace engine

namespace PersonalData {
class AdConsentAgreement;
}

namespace Launching {

/// A form field's warning: plays "In" on its animator.
class EmptyDataAnimation : public engine::Component {
 public:
  engine::Ref<engine::UIAnimator> animator;
  void Animate();
};

/// The first-run form: gender, age, nickname and the consent toggle, checked in that order on confirm.
class RequiredUserDataCollection : public engine::Component {
 public:
  engine::Ref<engine::Selector> genderSelector;  // item index = gender value
  engine::Ref<engine::InputField> ageInputField;
  engine::Ref<engine::Text> ageInputFieldTitleText;
  engine::Ref<engine::InputField> nicknameInputField;
  engine::Ref<engine::Text> nicknameInputFieldTitleText;
  engine::Ref<engine::Toggle> userConsentToggle;
  engine::Ref<EmptyDataAnimation> ageEmptyDataAnimation;
  engine::Ref<EmptyDataAnimation> nicknameEmptyDataAnimation;
  engine::Ref<EmptyDataAnimation> userConsentEmptyDataAnimation;

  /// Raised once the form's data and consent are stored.
  engine::Event<> OnConsentIsObtained;

  /// Bound to the confirm button. The first field that fails plays its warning and keeps the form open.
  void TryAccept();

 protected:
  void Start() override;
};

class AppLauncherResolver : public engine::Component {
 public:
  static constexpr const char* FrowardAnimationName = "In";
  static constexpr const char* BackwardAnimationName = "Out";
  static constexpr const char* kNextScene = "ServicesInitializing";

  engine::Ref<engine::UIAnimator> animator;
  engine::Ref<engine::GameObject> requiredUserDataCollectionObject;
  engine::Ref<engine::GameObject> adConsentAgreementObject;
  engine::Ref<RequiredUserDataCollection> requiredUserDataCollection;
  engine::Ref<PersonalData::AdConsentAgreement> adConsentAgreement;

 protected:
  void Start() override;

 private:
  void ProcessReceivedRequiredUserDataCollection();
  void ProcessReceivedAdConsentAgreement();
  engine::Routine ChangeScene();

  bool _requiredBackwardAnimation = false;
  bool _adConsentRequestInProcess = false;
};

/// Builds the launch screen in the active scene: the form (controls "gender", "age", "nickname", "consent",
/// "confirm"), the ad-consent step and the gate, wired.
AppLauncherResolver& BuildFirstSceneGate();

}  // namespace Launching
