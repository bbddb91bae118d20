#pragma once
/// The drift scorer of drift rides and online free drift. While the followed car slides on a "Road" fast enough,
/// each frame adds points to the open combo, and the combo multiplier grows with the drift angle. A combo closes
/// 3 s after its last drifting frame and is banked into the total when it is worth at least a point; a hard hit
/// banks it at once and fails it. A cool-down follows every combo.
#include "cars/configuring/on_visible_car_changed_behaviour.h"
#include "engine/core/event.h"
#include "engine/physics/collision.h"
#include "rides/scoring/drift_points_collecting_settings.h"

class VehiclePhysics;
namespace RemoteConfiguration {
class TempGameBalanceSettings;
}

namespace Gameplay::Scoring {

class DriftPointsCollecting : public Car::Management::OnVisibleCarChangedBehaviour {
 public:
  /// Seconds without a drifting frame that close an open combo.
  static constexpr float kComboDowntime = 3;
  /// A hit with this impulse (N s) or relative speed (m/s) or more is hard.
  static constexpr float kHardCollisionImpulse = 4300;
  static constexpr float kHardCollisionVelocity = 25;
  /// The longest cool-down, s.
  static constexpr float kMaxCoolDown = 5;
  /// The maximum multiplier the in-ride offer grants.
  static constexpr float kIncreasedMaxComboMultiplier = 10;

  DriftPointsCollectingSettings settings = DriftPointsCollectingSettings::BuiltIn();

  engine::Event<> OnComboInit;
  engine::Event<> OnComboDowntime;
  engine::Event<> OnComboFailed;
  engine::Event<float> OnComboMultiplierChanged;  // the new multiplier
  engine::Event<int> OnTotalPointsAdded;          // the new banked total, rounded down
  engine::Event<> OnResetAllProgress;
  engine::Event<> OnMaxMultiplierReached;

  float TotalCollectedPoints() const { return _totalCollectedPoints; }
  float CurrentDriftComboMultiplier() const { return _currentDriftComboMultiplier; }
  float CollectedPointsInCurrentCombo() const { return _collectedPointsInCurrentCombo; }
  /// 0..1 toward the next multiplier step.
  float ProgressOfNextMultiplier() const { return _progressOfNextMultiplier; }
  bool GetIncreaseMaxComboMultiplier() const { return increaseMaxComboMultiplier; }
  /// Banked points plus the open combo, rounded down.
  int GetSumOfAllPoints() const;
  bool IsStarted() const { return startCalculating; }
  bool IsPaused() const { return pauseCalculating; }
  bool ComboIsOpen() const { return _driftComboIsInitialized; }

  /// Full reset, then scoring runs. A start also ends a cool-down or downtime left from before.
  void StartNewCalculating();
  void PauseCalculating() { pauseCalculating = true; }
  void ResumeCalculating() { pauseCalculating = false; }
  /// Closes the combo without banking it, stops scoring and resets every value.
  void StopCalculating();
  void SetSettings(const DriftPointsCollectingSettings& newSettings) { settings = newSettings; }
  void SetDefaultSettings() { settings = DriftPointsCollectingSettings::BuiltIn(); }
  /// The in-ride offer's reward: the maximum multiplier becomes 10 until the ride's settings are copied in again.
  void IncreaseMaxComboMultiplier();
  void ResetAllProgress();

  void OnCarChanged(Car::Management::CarEntityReader* reader) override;

  /// Authored with the in-ride screen.
  float speedThreshold = 0;    // km/h, the slowest a drift may be
  float pauseBetweenInit = 2;  // s of cool-down after a combo

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  bool startCalculating = false;
  bool pauseCalculating = true;
  bool increaseMaxComboMultiplier = false;
  engine::Ref<VehiclePhysics> carPhysics;

 private:
  void Score(float frameTime);
  void Drifting(float angle);
  void NotDrifting(float frameTime);
  void IncreaseComboMultiplier();
  void AddTotalPoints(float value);
  /// Banks a combo worth at least a point into the total.
  void BankCombo();
  void ComboDowntime();
  void OnPlayerCollision(VehiclePhysics& car, const engine::Collision& collision);

  void ResetTotalCollectedPoints() { _totalCollectedPoints = 0; }
  void ResetCollectedPointsInCurrentCombo() { _collectedPointsInCurrentCombo = 0; }
  void ResetCurrentComboMultiplierProgress() { _progressOfNextMultiplier = 0; }
  void ResetCurrentComboMultiplier() { _currentDriftComboMultiplier = settings.minComboMultiplier; }
  void ResetCombo();

  bool _driftComboIsInitialized = false;
  float _downtime = 0;  // s since the open combo's last drifting frame
  bool _offRoad = false;
  float _timeLeftBetweenInit = 0;  // s of cool-down left
  const RemoteConfiguration::TempGameBalanceSettings* _gameBalanceSettings = nullptr;
  float _totalCollectedPoints = 0;
  float _currentDriftComboMultiplier = 1;
  float _collectedPointsInCurrentCombo = 0;
  float _progressOfNextMultiplier = 0;
  engine::SubscriptionId _collisionSubscription = 0;
};

/// Whether the front-left wheel of `car` stands on a collider tagged "Road".
bool FrontLeftWheelOnRoad(const VehiclePhysics& car);
/// Whether the front-left wheel of `car` touches the ground.
bool FrontLeftWheelGrounded(const VehiclePhysics& car);

}  // namespace Gameplay::Scoring
