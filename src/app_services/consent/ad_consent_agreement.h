#pragma once
/// The ad-consent step of the launch scene: asks the ad SDK's consent manager whether the law wants ad consent from
/// this player, lets it show its form when it does, and raises OnConsentIsResolved on the main thread once it is
/// settled, whatever the answer or failure. The choice stays with the consent manager.
#include <memory>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace PersonalData {

class AdConsentAgreement : public engine::Component {
 public:
  engine::Event<> OnConsentIsResolved;

  /// The ad application key of this platform.
  static std::string AdApplicationKey();

  class ConsentListener;  // hears the consent manager on its threads

 protected:
  void Start() override;

 private:
  std::shared_ptr<ConsentListener> _listener;
};

/// A button that reopens the ad-consent form.
class LimitAdTracking : public engine::Component {
 public:
  void ChangeMind();

 private:
  class FormListener;
  std::shared_ptr<FormListener> consentForm;
};

}  // namespace PersonalData
