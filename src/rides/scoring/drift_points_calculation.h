#pragma once
/// The older drift scorer: points for drift angle times speed, with a single factor of 1 to 5 that steps up after
/// ten seconds of drifting and back down when the car stops sliding. Only its own display shows it.
#include "cars/configuring/on_visible_car_changed_behaviour.h"

class VehiclePhysics;
namespace RemoteConfiguration {
class TempGameBalanceSettings;
}

namespace Gameplay::Scoring {

class DriftPointsCalculation : public Car::Management::OnVisibleCarChangedBehaviour {
 public:
  static constexpr float kDriftAngle = 0.25F;  // smallest |drift angle| that scores
  static constexpr float kDriftSpeed = 30;     // km/h
  static constexpr int kMaxFactor = 5;

  float CollectedPoints() const { return _collectedPoints; }
  int CollectedDriftPointsFactor() const { return _collectedDriftPointsFactor; }
  /// 0..1 toward the next factor.
  float CurrentProgressOfNextPointsFactor() const { return _currentProgressOfNextPointsFactor; }
  bool IsStarted() const { return startCalculating; }

  void StartNewCalculating();
  void PauseCalculating() { pauseCalculating = true; }
  void ResumeCalculating() { pauseCalculating = false; }
  void StopCalculating();
  void ResetAllProgress();
  void ResetPoints() { _collectedPoints = 0; }
  void ResetCurrentProgressOfNextPointsFactor() { _currentProgressOfNextPointsFactor = 0; }
  void ResetPointsFactor() { _collectedDriftPointsFactor = 1; }

  void OnCarChanged(Car::Management::CarEntityReader* reader) override;

 protected:
  void Awake() override;
  void Update() override;

  bool startCalculating = false;
  bool pauseCalculating = true;
  engine::Ref<VehiclePhysics> carPhysics;

 private:
  void Score(float frameTime);

  float _collectedPoints = 0;
  int _collectedDriftPointsFactor = 1;
  float _currentProgressOfNextPointsFactor = 0;
  const RemoteConfiguration::TempGameBalanceSettings* _gameBalanceSettings = nullptr;
};

}  // namespace Gameplay::Scoring
