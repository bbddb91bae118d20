/*
 * Scores a slide frame by frame while a run is started and not paused. A frame that is fast and
 * sideways enough adds points and fills the progress toward the next factor; another frame on the
 * road drains that progress and then lowers the factor. Starting and stopping both clear the
 * values, and OnCarChanged supplies the car that is read.
 */
#include "rides/scoring/drift_points_calculation.h"

#include <cmath>

#include "app_services/remote_config/balance_settings.h"
#include "cars/configuring/car_entity_reader.h"
#include "engine/math/math.h"
#include "engine/scene/application.h"
#include "rides/scoring/drift_points_collecting.h"
#include "vehicle_physics/vehicle_physics.h"

namespace Gameplay::Scoring {

void DriftPointsCalculation::Awake() {
  startCalculating = false;
  pauseCalculating = true;
  ResetAllProgress();
  _gameBalanceSettings = &RemoteConfiguration::TempGameBalanceSettings::Instance();
}

void DriftPointsCalculation::OnCarChanged(Car::Management::CarEntityReader* reader) {
  OnVisibleCarChangedBehaviour::OnCarChanged(reader);
  carPhysics = reader ? &reader->CarPhysics() : nullptr;
}

void DriftPointsCalculation::StartNewCalculating() {
  startCalculating = true;
  pauseCalculating = false;
  ResetAllProgress();
}

void DriftPointsCalculation::StopCalculating() {
  startCalculating = false;
  pauseCalculating = true;
  ResetAllProgress();
}

void DriftPointsCalculation::ResetAllProgress() {
  ResetPoints();
  ResetPointsFactor();
  ResetCurrentProgressOfNextPointsFactor();
}

void DriftPointsCalculation::Update() {
  if (!startCalculating || pauseCalculating) return;
  Score(engine::Time::deltaTime());
}

void DriftPointsCalculation::Score(float frameTime) {
  VehiclePhysics* car = carPhysics.get();
  // With no car, or the wheel in the air or off the road, the frame is skipped whole: nothing is
  // earned, and progress and factor do not fall either.
  if (!car || !FrontLeftWheelGrounded(*car) || !FrontLeftWheelOnRoad(*car)) return;
  if (_collectedDriftPointsFactor > kMaxFactor || _collectedDriftPointsFactor < 0) _collectedDriftPointsFactor = 1;
  const float angle = std::fabs(car->CurrentDriftAngle());
  if (angle >= kDriftAngle && car->speed >= kDriftSpeed) {
    _collectedPoints +=
        angle * car->speed * static_cast<float>(_collectedDriftPointsFactor) * _gameBalanceSettings->driftPointsFactor;
    // Progress counts as full within 0.01 of 1, because summed frame times rarely land on 1
    // exactly. At the top factor neither branch runs.
    if (std::fabs(_currentProgressOfNextPointsFactor - 1) > 0.01F) {
      _currentProgressOfNextPointsFactor += frameTime / 10.0F;
    } else if (_collectedDriftPointsFactor < kMaxFactor) {
      _collectedDriftPointsFactor += 1;
      _currentProgressOfNextPointsFactor = 0;
    }
  } else if (_currentProgressOfNextPointsFactor > 0) {
    _currentProgressOfNextPointsFactor =
        engine::Clamp(_currentProgressOfNextPointsFactor - frameTime / 12.0F, 0.0F, 1.0F);
  } else if (_collectedDriftPointsFactor >= 2) {
    // The lower factor starts with full progress, so the next drop is about 12 s away. From factor
    // 3 with no progress, this gives factor 2 at progress 1, and a drifting frame right after it
    // steps back up to 3.
    _collectedDriftPointsFactor -= 1;
    _currentProgressOfNextPointsFactor = 1;
  }
}

}  // namespace Gameplay::Scoring
