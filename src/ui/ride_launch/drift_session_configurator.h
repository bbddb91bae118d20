#pragma once
/// The drift session builder: the combo multiplier range and the session length of the next drift ride. Showing it
/// launches the drift ride with the values it holds, or first opens the special offer when one is available. For a
/// video it raises the maximum multiplier to 10 and offers sessions of up to 10 minutes, for as long as the garage
/// lasts.
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/selector.h"
#include "engine/ui/text.h"

namespace UserInterfaceInteraction::RideLaunch {

class SpecialOfferBeforeRideLaunch;

class DriftSessionConfigurator : public engine::Component {
 public:
  engine::Ref<engine::GameObject> timeConfiguratorPanel;  // the minutes and seconds choice
  engine::Ref<SpecialOfferBeforeRideLaunch> specialOfferBeforeRideLaunch;
  engine::Ref<engine::Selector> minutesSelector;
  engine::Ref<engine::Selector> secondsSelector;
  engine::Ref<engine::GameObject> increaseSessionTimeAndMaxPtsMultiplierGO;  // the rewarded raise's button
  engine::Ref<engine::Text> minPointsMultiplierText;
  engine::Ref<engine::Text> maxPointsMultiplierText;
  engine::Ref<engine::GameObject> increasedMinPointsMultiplierIndicator;  // "raised" marks
  engine::Ref<engine::GameObject> increasedMaxPointsMultiplierIndicator;

  /// Opens the special offer when it is available; otherwise launches at once, with collision detection unless the
  /// no-collision booster is active.
  void LaunchRide();
  /// One item per minute from 1 to the current maximum, "1 min"...
  void FillMinutesSelector();
  /// "0 sec", "15 sec", "30 sec".
  void FillSecondsSelector();
  /// The rewarded raise: a video for a maximum multiplier of 10 and up to 10 minutes.
  void TryIncreaseSessionTimeAndMaxPtsMultiplier();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void LaunchWithCollisionDetection(bool detectCollision);
  void Refresh();
  void OnSessionTimeAndMaxPtsMultiplierIncreased();
  void HideIncreaseButton();

  const int _defaultMaxMinutes = 3;
  int _maxMinutes = 0;
  bool _sessionTimeAndMaxPtsMultiplierIsIncreased = false;
  int _minutes = 0;
  int _seconds = 0;
  float _minPointsMultiplier = 0;
  float _maxPointsMultiplier = 0;
};

}  // namespace UserInterfaceInteraction::RideLaunch
