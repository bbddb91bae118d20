#pragma once
/// The racing scorer: points for speed while the followed car is fast and on the road, times a multiplier that
/// grows the longer it stays so and falls away from the road or below 60 km/h.
#include "cars/configuring/on_visible_car_changed_behaviour.h"
#include "engine/core/event.h"

class VehiclePhysics;
namespace RemoteConfiguration {
class TempGameBalanceSettings;
}

namespace Gameplay::Scoring {

class RacePointsCalculation : public Car::Management::OnVisibleCarChangedBehaviour {
 public:
  /// The slowest that scores, km/h.
  static constexpr float kScoringSpeed = 60;

  float maxCollectedFactor = 25;            // upper bound of the accumulated factor
  float factorCollectingMultiplier = 0.5F;  // factor gained per second while scoring
  float downtimeMultiplier = 1;             // factor lost per second while not scoring

  /// Raised with the new multiplier whenever it changes.
  engine::Event<float> onMultiplierChanged;

  float CollectedPoints() const { return _collectedPoints; }
  int CurrentPointsMultiplier() const { return _currentPointsMultiplier; }
  /// The accumulated factor over its maximum, 0..1.
  float CurrentProgress() const { return _currentProgress; }
  bool IsStarted() const { return _startCalculating; }

  /// Scoring runs from nothing; the accumulated factor starts again from 0 as well.
  void StartNewCalculating();
  void PauseCalculating() { _pauseCalculating = true; }
  void ResumeCalculating() { _pauseCalculating = false; }
  void StopCalculating();
  void ResetAllProgress();
  void ResetPoints() { _collectedPoints = 0; }
  void ResetCurrentProgressOfNextPointsFactor() { _currentProgress = 0; }
  void ResetPointsFactor() { _currentPointsMultiplier = 1; }

  void OnCarChanged(Car::Management::CarEntityReader* reader) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Score(float frameTime);
  void UpdateMultiplier();

  bool _startCalculating = false;
  bool _pauseCalculating = true;
  float _currentCollectedFactor = 0;
  int _tempMultiplier = 0;
  engine::Ref<VehiclePhysics> _carPhysics;
  const RemoteConfiguration::TempGameBalanceSettings* _gameBalanceSettings = nullptr;
  float _collectedPoints = 0;
  int _currentPointsMultiplier = 1;
  float _currentProgress = 0;
};

}  // namespace Gameplay::Scoring
