#pragma once
/// The garage's free-credits button: shows an ad and pays, and while the offer pauses counts the pause down.
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace Rewards {

class FreeMoneyDispatcher;

class FreeMoneyForAd : public engine::Component {
 public:
  engine::Ref<engine::Text> statusText;

  /// Bound to the button.
  void TryGetFreeMoney();

 protected:
  void OnEnable() override;

 private:
  void StartCountdown(float timeLeft);
  engine::Routine Countdown(float timeLeft);
  void SetStatus(const std::string& text);

  FreeMoneyDispatcher* _freeMoneyDispatcher = nullptr;
  engine::RoutineId _countdown = 0;
};

/// The badge on the free-credits button: shown unless the offer is paused.
class FreeMoneyNotificationTag : public engine::Component {
 public:
  engine::Ref<engine::GameObject> notificationTag;

 protected:
  void OnEnable() override;
};

}  // namespace Rewards
