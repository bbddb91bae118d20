#pragma once
/// The scene's car-physics hub: which car is the player's (the one whose collisions raise the player-collision
/// event and that the chase camera follows) and the behaviour selection that picks the driving preset for every car.
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

class VehiclePhysics;

class VehiclePhysicsSceneManager : public engine::Component {
 public:
  /// Writes the preset index (0 drift, 1 racing) into the shared settings, then tells every car.
  static void SetBehavior(int behaviorIndex);
  /// Raised after every behaviour selection, with no arguments.
  static engine::Event<>& OnBehaviorChanged();

  /// Makes `car` the active player; nullptr clears it.
  static void RegisterPlayer(VehiclePhysics* car);
  static VehiclePhysics* activePlayerVehicle();
  /// Raised whenever the active player changes (possibly to none).
  static engine::Event<VehiclePhysics*>& OnPlayerChanged();

  /// Registers the first car that spawns while no player is set (so a scene with one car just works).
  bool registerFirstSpawnedCar = true;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
