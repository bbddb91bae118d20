/*
 * Raises the engine power and traction-helper strength of the driven car while the matching
 * boosters are active, and remembers enough to undo it. Both Process methods record the car in
 * `_boostedCar`; RestoreCarPhysics reverts that car and clears the record. Restoring happens on
 * scene unloading, on destruction and before a boost moves to another car, so one car at most is
 * tracked at a time.
 */
#include "rides/boosters/car_physics_boosters_processor.h"

#include "cars/configuring/car_entity_configuring.h"
#include "cars/configuring/car_entity_reader.h"
#include "engine/scene/application.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/single_instance.h"
#include "rides/boosters/available_boosters.h"
#include "vehicle_physics/vehicle_physics.h"
#include "vehicle_physics/vehicle_physics_settings.h"

namespace Gameplay::Boosters {

CarPhysicsBoostersProcessor& CarPhysicsBoostersProcessor::Instance() {
  return engine::Instance<CarPhysicsBoostersProcessor>();
}

void CarPhysicsBoostersProcessor::Awake() {
  engine::DontDestroyOnLoad(gameObject().transform().root().gameObject());
  // Leaving a ride unloads its scene; the boosts end with it.
  engine::Application::Current().scenes().sceneUnloading.Add(*this,
                                                             [this](const std::string&) { RestoreCarPhysics(); });
}

void CarPhysicsBoostersProcessor::OnDestroy() { RestoreCarPhysics(); }

void CarPhysicsBoostersProcessor::ProcessEnginePowerBooster() {
  SimpleBoosterImpl& booster = AvailableBoosters::EnginePowerBooster();
  if (!booster.IsActive() || !carEntityReader) return;
  // A different car is driven now: the earlier one is restored first, because overwriting
  // `_boostedCar` would lose the reference needed to do it.
  if (_boostedCar && _boostedCar != carEntityReader) RestoreCarPhysics();
  carEntityReader->CarEntityConfiguring().AddBoostToEnginePower(booster.GetBoosterFactor());
  _boostedCar = carEntityReader;
  _engineBoosted = true;
}

void CarPhysicsBoostersProcessor::ProcessDriftControllingBooster() {
  if (!AvailableBoosters::DriftControlBooster().IsActive() || !carEntityReader) return;
  const GlobalVehiclePhysicsSettings* settings = GlobalVehiclePhysicsSettings::Instance();
  if (!settings || settings->targetVehiclePhysicsConfigSelectedIndex != 0) return;
  if (_boostedCar && _boostedCar != carEntityReader) RestoreCarPhysics();
  VehiclePhysics& car = carEntityReader->CarPhysics();
  // Saved on the first application only. If the car's own strength is 0.3, a second call finds 0.3
  // already kept and does not replace it with the boosted 1.
  if (!_tractionHelperStrengthBefore) _tractionHelperStrengthBefore = car.tractionHelperStrength;
  car.tractionHelperStrength = 1;
  _boostedCar = carEntityReader;
}

void CarPhysicsBoostersProcessor::RestoreCarPhysics() {
  if (Car::Management::CarEntityReader* car = _boostedCar.get()) {
    // Recomputing the engine group from the equipped part drops the boost.
    Car::Management::CarEntityConfiguring& configuring = car->CarEntityConfiguring();
    // The torque itself was never saved, so setting the part the car already has serves to
    // recompute it; this is skipped without a runtime dataset.
    if (_engineBoosted && configuring.HasRuntimeDataset()) {
      configuring.SetEngineTuningComponent(configuring.GetEngineTuningComponent());
    }
    if (_tractionHelperStrengthBefore) car->CarPhysics().tractionHelperStrength = *_tractionHelperStrengthBefore;
  }
  // Cleared even when the car is already gone, so that a repeated call does nothing and the next
  // car's own strength gets saved afresh.
  _boostedCar.Reset();
  _engineBoosted = false;
  _tractionHelperStrengthBefore.reset();
}

}  // namespace Gameplay::Boosters
