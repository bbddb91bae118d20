#pragma once
/// The results panels shown when a ride is finished: the points collected, the credits they converted to, the
/// booster's part and the credits earned. `BaseEndSession_UI` (racing) counts its numbers up when it is shown;
/// `RodeZuzovRideResultsPanel` (drift) shows them at once.
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "rides/sessions/ride_screen_parts.h"

namespace InRideUI {

class BaseEndSession_UI : public engine::Component, public Gameplay::Sessions::IBaseEndSessionUI {
 public:
  /// Seconds the points and credits take to count up.
  static constexpr float kCountUpSeconds = 3;

  // Authored with the panel.
  engine::Ref<engine::Text> collectedPointsText;
  engine::Ref<engine::Text> convertedPointsToMoneyText;
  engine::Ref<engine::Text> totalMoneyBoosterFactorText;
  engine::Ref<engine::Text> totalEarnedMoneyText;

  /// Stores the values; the texts change when the results are animated.
  void SetCollectedData(int collectedPoints, int convertedPointsToMoney, float totalMoneyBoostersFactor,
                        int totalEarnedMoney) override;
  void AnimateResults() override;

 protected:
  /// The panel is shown before its values are given, so the results animate one frame later.
  void OnEnable() override;

 private:
  engine::Routine AnimateWhenFilled();

  int _collectedPoints = 0;
  int _convertedPointsToMoney = 0;
  float _totalMoneyBoostersFactor = 1;
  int _totalEarnedMoney = 0;
};

class RodeZuzovRideResultsPanel : public engine::Component, public Gameplay::Sessions::IRodeZuzovRideResultsPanel {
 public:
  // Authored with the panel.
  engine::Ref<engine::Text> collectedPointsText;
  engine::Ref<engine::Text> convertedPointsToMoneyText;
  engine::Ref<engine::Text> boostedCollectedMoneyText;
  engine::Ref<engine::Text> totalEarnedMoneyText;
  engine::Ref<engine::GameObject> sessionBehavioursButtons;  // the panel's session buttons

  void SetCollectedData(int collectedPoints, int convertedPointsToMoney, int boostedMoney,
                        int totalEarnedMoney) override;
  void AnimateResults() override;
  void DisableSessionBehavioursButtons() override;

 private:
  int _collectedPoints = 0;
  int _convertedPointsToMoney = 0;
  int _boostedCollectedMoney = 0;
  int _totalEarnedMoney = 0;
};

}  // namespace InRideUI
