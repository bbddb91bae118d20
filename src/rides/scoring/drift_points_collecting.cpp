/*
 * Runs drift scoring as a small state machine: no combo, open combo, cool-down. Update feeds each
 * unpaused frame to Score, which counts down the cool-down or passes the frame to Drifting or
 * NotDrifting. Collisions arrive separately, through an event subscribed only while the component
 * is enabled, and can close a combo between frames. Both ways of closing bank the points before
 * clearing them and then raise their own event, so listeners see the new total and an empty combo.
 */
#include "rides/scoring/drift_points_collecting.h"

#include <cmath>

#include "app_services/remote_config/balance_settings.h"
#include "cars/configuring/car_entity_reader.h"
#include "engine/math/math.h"
#include "engine/physics/collider.h"
#include "engine/scene/application.h"
#include "engine/scene/game_object.h"
#include "vehicle_physics/vehicle_physics.h"
#include "vehicle_physics/vehicle_physics_wheel_collider.h"

namespace Gameplay::Scoring {

bool FrontLeftWheelGrounded(const VehiclePhysics& car) {
  const VehiclePhysicsWheelCollider* wheel = car.FrontLeftWheelCollider.get();
  return wheel && wheel->isGrounded;
}

// A missing wheel or a wheel with no hit collider counts as off the road.
bool FrontLeftWheelOnRoad(const VehiclePhysics& car) {
  const VehiclePhysicsWheelCollider* wheel = car.FrontLeftWheelCollider.get();
  if (!wheel) return false;
  const engine::Collider* ground = wheel->wheelHit.collider.get();
  return ground && ground->gameObject().CompareTag("Road");
}

void DriftPointsCollecting::Awake() {
  startCalculating = false;
  pauseCalculating = true;
  ResetAllProgress();
  _gameBalanceSettings = &RemoteConfiguration::TempGameBalanceSettings::Instance();
  // This replaces whatever the settings held before, so a ride has to copy its own settings in
  // after Awake.
  SetDefaultSettings();
}

void DriftPointsCollecting::OnEnable() {
  OnVisibleCarChangedBehaviour::OnEnable();
  // The event is shared by all cars rather than owned by one, so the id is kept for OnDisable to
  // remove exactly this handler.
  _collisionSubscription = VehiclePhysics::OnDravikPlayerCollision().Add(
      *this, [this](VehiclePhysics& car, const engine::Collision& collision) { OnPlayerCollision(car, collision); });
}

void DriftPointsCollecting::OnDisable() {
  OnVisibleCarChangedBehaviour::OnDisable();
  VehiclePhysics::OnDravikPlayerCollision().Remove(_collisionSubscription);
  _collisionSubscription = 0;
}

void DriftPointsCollecting::OnCarChanged(Car::Management::CarEntityReader* reader) {
  OnVisibleCarChangedBehaviour::OnCarChanged(reader);
  carPhysics = reader ? &reader->CarPhysics() : nullptr;
}

int DriftPointsCollecting::GetSumOfAllPoints() const {
  // The sum is rounded once, after adding: 10.6 banked and 5.6 open give 16, where rounding each
  // part first would give 15.
  return static_cast<int>(std::floor(_totalCollectedPoints + _collectedPointsInCurrentCombo));
}

void DriftPointsCollecting::StartNewCalculating() {
  // The multiplier restarts at settings.minComboMultiplier, so the ride's settings must be in
  // place before this call.
  ResetAllProgress();
  // A cool-down or downtime begun before a restart belongs to the old session.
  _downtime = 0;
  _timeLeftBetweenInit = 0;
  startCalculating = true;
  pauseCalculating = false;
}

void DriftPointsCollecting::StopCalculating() {
  _driftComboIsInitialized = false;
  startCalculating = false;
  pauseCalculating = true;
  // The banked total is cleared too, so a caller that needs the result has to read it before
  // stopping.
  ResetAllProgress();
}

void DriftPointsCollecting::IncreaseMaxComboMultiplier() {
  // Multiplier and progress are left alone. A combo held at 5 with full progress and a step of 0.1
  // goes on to 5.1 at its next drifting frame.
  settings.maxComboMultiplier = kIncreasedMaxComboMultiplier;
  increaseMaxComboMultiplier = true;
}

void DriftPointsCollecting::ResetAllProgress() {
  _driftComboIsInitialized = false;
  ResetTotalCollectedPoints();
  ResetCurrentComboMultiplier();
  ResetCollectedPointsInCurrentCombo();
  ResetCurrentComboMultiplierProgress();
  OnResetAllProgress.Raise();
}

void DriftPointsCollecting::ResetCombo() {
  ResetCurrentComboMultiplier();
  ResetCollectedPointsInCurrentCombo();
  ResetCurrentComboMultiplierProgress();
}

void DriftPointsCollecting::Update() {
  if (pauseCalculating || !startCalculating) return;
  Score(engine::Time::deltaTime());
}

void DriftPointsCollecting::Score(float frameTime) {
  VehiclePhysics* car = carPhysics.get();
  // In the air nothing runs, not even the cool-down.
  if (!car || !FrontLeftWheelGrounded(*car)) return;
  if (_timeLeftBetweenInit > 0) {
    // The clamp also caps the wait: a pauseBetweenInit of 8 is cut to 5 by the first frame counted
    // here. No combo can open until this reaches 0.
    _timeLeftBetweenInit = engine::Clamp(_timeLeftBetweenInit - frameTime, 0.0F, kMaxCoolDown);
    return;
  }
  // Leaving the road does not skip the frame as being airborne does. It counts as not drifting, so
  // the downtime of an open combo runs.
  _offRoad = !FrontLeftWheelOnRoad(*car);
  const float angle = std::fabs(car->CurrentDriftAngle());
  if (angle >= settings.driftAngleThreshold && car->speed >= speedThreshold && !_offRoad) {
    Drifting(angle);
  } else {
    NotDrifting(frameTime);
  }
}

void DriftPointsCollecting::Drifting(float angle) {
  if (!_driftComboIsInitialized) {
    _driftComboIsInitialized = true;
    OnComboInit.Raise();
  }
  _downtime = 0;
  // Per frame, not per second: the points follow the frame rate, as they always have.
  _collectedPointsInCurrentCombo += angle * _currentDriftComboMultiplier * _gameBalanceSettings->driftPointsFactor;
  // Filling and stepping happen on different frames. With the built-in settings and an angle of
  // 0.5, each frame adds 0.125, so eight frames fill the progress and the ninth raises the
  // multiplier from 1 to 1.1.
  if (_progressOfNextMultiplier < 1) {
    _progressOfNextMultiplier =
        engine::Clamp(_progressOfNextMultiplier + angle * settings.driftAngleMultiplier, 0.0F, 1.0F);
  } else if (_currentDriftComboMultiplier >= settings.maxComboMultiplier) {
    _currentDriftComboMultiplier = settings.maxComboMultiplier;
    // Progress stays at 1 here, so this is raised again on every further drifting frame at the
    // maximum, and listeners must cope with repeats.
    OnMaxMultiplierReached.Raise();
  } else {
    IncreaseComboMultiplier();
  }
}

void DriftPointsCollecting::IncreaseComboMultiplier() {
  _progressOfNextMultiplier = 0;
  _currentDriftComboMultiplier =
      engine::Clamp(_currentDriftComboMultiplier + settings.comboMultiplierStep, 1.0F, settings.maxComboMultiplier);
  OnComboMultiplierChanged.Raise(_currentDriftComboMultiplier);
}

void DriftPointsCollecting::NotDrifting(float frameTime) {
  if (!_driftComboIsInitialized) return;
  // The time is tested before it is added, so the combo closes on the frame after the limit is
  // reached: with 0.5 s frames, six bring it to 3 and the seventh closes it.
  if (_downtime < kComboDowntime) {
    _downtime += frameTime;
    return;
  }
  _downtime = 0;
  _driftComboIsInitialized = false;
  _timeLeftBetweenInit = pauseBetweenInit;
  ComboDowntime();
}

void DriftPointsCollecting::AddTotalPoints(float value) {
  _totalCollectedPoints += value;
  // Listeners get the whole banked total, not the amount just added.
  OnTotalPointsAdded.Raise(static_cast<int>(std::floor(_totalCollectedPoints)));
}

void DriftPointsCollecting::BankCombo() {
  // A combo below one point raises no event, and its points are lost when the caller clears them.
  if (_collectedPointsInCurrentCombo >= 1) AddTotalPoints(_collectedPointsInCurrentCombo);
}

void DriftPointsCollecting::ComboDowntime() {
  BankCombo();
  _currentDriftComboMultiplier = settings.minComboMultiplier;
  ResetCollectedPointsInCurrentCombo();
  ResetCurrentComboMultiplierProgress();
  OnComboDowntime.Raise();
}

void DriftPointsCollecting::OnPlayerCollision(VehiclePhysics& /*car*/, const engine::Collision& collision) {
  if (!settings.detectCollision) return;
  // Either measure is enough: an impulse of 5000 is hard at any relative speed.
  const bool hard = glm::length(collision.impulse) >= kHardCollisionImpulse ||
                    glm::length(collision.relativeVelocity) >= kHardCollisionVelocity;
  if (!hard) return;
  _driftComboIsInitialized = false;
  // A hard hit during a cool-down starts the wait over.
  _timeLeftBetweenInit = pauseBetweenInit;
  BankCombo();
  _currentDriftComboMultiplier = settings.minComboMultiplier;
  ResetCollectedPointsInCurrentCombo();
  ResetCurrentComboMultiplierProgress();
  OnComboFailed.Raise();
}

}  // namespace Gameplay::Scoring
