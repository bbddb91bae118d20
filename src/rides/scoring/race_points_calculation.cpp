/*
 * Builds up racing points frame by frame from the car's speed. Update calls Score only while a
 * session is started and not paused; Score moves the accumulated factor up or down, and
 * UpdateMultiplier takes the whole part of it as the multiplier for the points. Awake must run
 * before any scoring, as it fetches the balance settings that Score reads.
 */
#include "rides/scoring/race_points_calculation.h"

#include <cmath>

#include "app_services/remote_config/balance_settings.h"
#include "cars/configuring/car_entity_reader.h"
#include "engine/math/math.h"
#include "engine/scene/application.h"
#include "rides/scoring/drift_points_collecting.h"
#include "vehicle_physics/vehicle_physics.h"

namespace Gameplay::Scoring {

void RacePointsCalculation::Awake() {
  _startCalculating = false;
  _pauseCalculating = true;
  ResetAllProgress();
  _gameBalanceSettings = &RemoteConfiguration::TempGameBalanceSettings::Instance();
}

void RacePointsCalculation::OnCarChanged(Car::Management::CarEntityReader* reader) {
  OnVisibleCarChangedBehaviour::OnCarChanged(reader);
  // A null reader clears the car, and Score then leaves points, factor and progress as they are.
  _carPhysics = reader ? &reader->CarPhysics() : nullptr;
}

void RacePointsCalculation::StartNewCalculating() {
  _startCalculating = true;
  _pauseCalculating = false;
  // A new session earns its multiplier again instead of inheriting the last one's.
  _currentCollectedFactor = 0;
  ResetAllProgress();
}

void RacePointsCalculation::StopCalculating() {
  _startCalculating = false;
  _pauseCalculating = true;
  ResetAllProgress();
}

void RacePointsCalculation::ResetAllProgress() {
  ResetPoints();
  ResetPointsFactor();
  ResetCurrentProgressOfNextPointsFactor();
}

void RacePointsCalculation::Update() {
  if (!_startCalculating || _pauseCalculating) return;
  Score(engine::Time::deltaTime());
}

void RacePointsCalculation::Score(float frameTime) {
  VehiclePhysics* car = _carPhysics.get();
  if (!car) return;
  // Exactly 60 still scores, and the front left wheel alone decides for the whole car.
  const bool scoring = car->speed >= kScoringSpeed && FrontLeftWheelGrounded(*car) && FrontLeftWheelOnRoad(*car);
  if (scoring) {
    // With the default values the factor needs 50 seconds of scoring to climb from 0 to 25, and 25
    // seconds off it to fall back.
    _currentCollectedFactor =
        engine::Clamp(_currentCollectedFactor + frameTime * factorCollectingMultiplier, 0.0F, maxCollectedFactor);
    UpdateMultiplier();
    // Per frame, not per second.
    _collectedPoints +=
        car->speed * static_cast<float>(_currentPointsMultiplier) * (_gameBalanceSettings->racingPointsFactor / 10.0F);
  } else {
    _currentCollectedFactor =
        engine::Clamp(_currentCollectedFactor - frameTime * downtimeMultiplier, 0.0F, maxCollectedFactor);
    UpdateMultiplier();
  }
  _currentProgress = maxCollectedFactor > 0 ? _currentCollectedFactor / maxCollectedFactor : 0;
}

void RacePointsCalculation::UpdateMultiplier() {
  // A factor of 2.9 still gives multiplier 2. Below 1 the multiplier is 0, so at the default rate
  // the first two seconds of a session add no points.
  _tempMultiplier = static_cast<int>(std::floor(_currentCollectedFactor));
  // Listeners hear of whole steps only, not of each frame's small change in the factor.
  if (_tempMultiplier != _currentPointsMultiplier) {
    _currentPointsMultiplier = _tempMultiplier;
    onMultiplierChanged.Raise(static_cast<float>(_currentPointsMultiplier));
  }
}

}  // namespace Gameplay::Scoring
