/*
 * Keeps the active player and both events in one state object fetched through engine::Globals, so
 * the static methods work without a component instance. SetBehavior writes the shared settings
 * before it raises its event, and RegisterPlayer stores the car before raising the other, so a
 * listener that reads back sees the new value. An enabled component adds only the automatic
 * registration of a spawned car.
 */
#include "vehicle_physics/companions/vehicle_physics_scene_manager.h"

#include "engine/core/globals.h"
#include "vehicle_physics/vehicle_physics.h"
#include "vehicle_physics/vehicle_physics_settings.h"

namespace {
struct SceneManagerState {
  engine::Event<> behaviorChanged;
  engine::Event<VehiclePhysics*> playerChanged;
  engine::Ref<VehiclePhysics> activePlayer;
};
SceneManagerState& State() { return engine::Globals::Get<SceneManagerState>(); }
}  // namespace

void VehiclePhysicsSceneManager::SetBehavior(int behaviorIndex) {
  if (GlobalVehiclePhysicsSettings* settings = GlobalVehiclePhysicsSettings::Instance()) {
    settings->overrideBehavior = true;
    settings->targetVehiclePhysicsConfigSelectedIndex = behaviorIndex;
  }
  State().behaviorChanged.Raise();
}

engine::Event<>& VehiclePhysicsSceneManager::OnBehaviorChanged() { return State().behaviorChanged; }

void VehiclePhysicsSceneManager::RegisterPlayer(VehiclePhysics* car) {
  // Registering the current player again raises nothing, and neither does clearing a player that
  // is already null.
  if (State().activePlayer.get() == car) return;
  State().activePlayer = car;
  State().playerChanged.Raise(car);
}

VehiclePhysics* VehiclePhysicsSceneManager::activePlayerVehicle() { return State().activePlayer.get(); }

engine::Event<VehiclePhysics*>& VehiclePhysicsSceneManager::OnPlayerChanged() { return State().playerChanged; }

void VehiclePhysicsSceneManager::OnEnable() {
  VehiclePhysics::OnDravikPlayerSpawned().Add(*this, [this](VehiclePhysics& car) {
    if (registerFirstSpawnedCar && !activePlayerVehicle()) RegisterPlayer(&car);
  });
}

void VehiclePhysicsSceneManager::OnDisable() { VehiclePhysics::OnDravikPlayerSpawned().RemoveAll(*this); }
