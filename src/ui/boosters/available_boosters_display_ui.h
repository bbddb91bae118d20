#pragma once
/// The boosters screen: one card for each of the four timed boosters. A card whose booster is not active offers it
/// for one non-skippable video; the cards are set from the stored boosters each time the screen shows, so one that
/// ran out while the screen was closed offers itself again.
#include <functional>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "ui/boosters/booster_info_ui.h"

namespace Gameplay::Boosters {
class SimpleBoosterImpl;
}

namespace UserInterfaceInteraction::BoostersScreen {

class AvailableBoostersDisplay_UI : public engine::Component {
 public:
  engine::Ref<BoosterInfo_UI> moneyBoosterInfoUI;
  engine::Ref<BoosterInfo_UI> enginePowerBoosterInfoUI;
  engine::Ref<BoosterInfo_UI> driftControlBoosterInfoUI;
  engine::Ref<BoosterInfo_UI> noCollisionDetectionBoosterInfoUI;

  /// Sets all four cards from their boosters.
  void RefreshBoostersUI();

  /// The offers of the cards, each for one non-skippable video; a press on an active booster is ignored.
  void TryGetMoneyBooster();                 // earnings x2 for 10 min
  void TryGetEnginePowerBooster();           // engine power x1.2 for 10 min
  void TryGetDriftControlBooster();          // drift control x1.15 for 10 min
  void TryGetNoCollisionDetectionBooster();  // no collision detection for 10 min

 protected:
  void OnEnable() override;

 private:
  static Gameplay::Boosters::SimpleBoosterImpl& MoneyBooster();
  static Gameplay::Boosters::SimpleBoosterImpl& EnginePowerBooster();
  static Gameplay::Boosters::SimpleBoosterImpl& DriftControlBooster();
  static Gameplay::Boosters::SimpleBoosterImpl& NoCollisionDetectionBooster();

  /// Shows the video; when it was watched to its end, takes the booster and starts the card's countdown.
  void TryActivateBooster(const engine::Ref<BoosterInfo_UI>& boosterInfoUI,
                          Gameplay::Boosters::SimpleBoosterImpl& boosterImpl, float factor, double hours,
                          double minutes, std::function<void()> onSuccess);
  static void ActivateBooster(const engine::Ref<BoosterInfo_UI>& boosterInfoUI,
                              Gameplay::Boosters::SimpleBoosterImpl& boosterImpl, float factor, double hours,
                              double minutes, const std::function<void()>& onSuccess);
};

}  // namespace UserInterfaceInteraction::BoostersScreen
