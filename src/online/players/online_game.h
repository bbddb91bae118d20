#pragma once
/// What online play asks of the rest of the game: the car instancer for the cars it places and builds, and the ride
/// launcher with the free-drift session controller for the ride around them. Online play sits above both; the game
/// wires these two small interfaces to them when it starts (and a test to stand-ins).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "cars/model/car_entity.h"
#include "cars/model/car_tuning_dataset.h"
#include "engine/math/math.h"
#include "engine/net/network_runner.h"
#include "engine/scene/game_object.h"
#include "online/network/multiplayer_content.h"
#include "vehicle_physics/vehicle_physics.h"

namespace Multiplayer {

/// One car instance in the scene as online play holds it: its root object, its controller and the catalogue car.
struct OnlineCar {
  engine::Ref<engine::GameObject> gameObject;
  engine::Ref<VehiclePhysics> carPhysics;
  const Car::Management::CarEntity* carEntity = nullptr;
  bool IsAlive() const { return gameObject && carPhysics; }
  bool operator==(const OnlineCar& o) const { return gameObject.get() == o.gameObject.get(); }
};

class IOnlineCars {
 public:
  virtual ~IOnlineCars() = default;
  /// The car the player drives; none before a car has been placed.
  virtual std::optional<OnlineCar> DrivenCar() = 0;
  /// The car's runtime tuning in its stored form.
  virtual Car::Management::SavableCarTuningDataset GetSavableCarTuningDataset(const OnlineCar& car) = 0;
  /// Settles the car and puts it at the pose with its engine sound kept and the controls on.
  virtual void Relocate(const OnlineCar& car, engine::Vector3 position, engine::Quaternion rotation) = 0;
  /// Spawns a copy of `car` configured from `dataset`, settling on `initialLayer` before `finalLayer`; calls
  /// `onComplete` with it once it is configured (some frames later).
  virtual void CreateInstanceWithLayering(const Car::Management::CarEntity& car,
                                          const Car::Management::SavableCarTuningDataset& dataset,
                                          engine::Vector3 position, engine::Quaternion rotation, int initialLayer,
                                          int finalLayer, std::function<void(OnlineCar)> onComplete) = 0;
  /// Switches shadow casting off on the object and everything below it.
  virtual void DisableShadows(engine::GameObject& object) = 0;
};

/// What the free-drift session of an online ride starts with.
struct OnlineRideStart {
  SpawnData spawnData;
  float sessionSeconds = 600;
  /// Raised as the first step of going back to the garage (the controller's exit event).
  std::function<void()> onExit;
};

class IOnlineRides {
 public:
  virtual ~IOnlineRides() = default;
  /// The id of the location of the current or last online ride; empty before the first.
  virtual std::string TargetMultiplayerLocationId() = 0;
  /// The ride launcher's online launch: loads the location behind the online loading screen, which stays up until
  /// the ride is initialised, then hands `args` to the online ride's start.
  virtual void LaunchRide(const std::string& locationId, engine::net::StartGameArgs args) = 0;
  /// Creates the free-drift gameplay screen with its players list shown and starts its timed session without
  /// ad offer and time-scale changes.
  virtual void StartFreeDriftSession(OnlineRideStart start) = 0;
  /// Leaves the location for the garage behind the garage's loading screen.
  virtual void ReturnToGarage() = 0;
};

class OnlineGame {
 public:
  static void SetCars(std::unique_ptr<IOnlineCars> cars);
  static void SetRides(std::unique_ptr<IOnlineRides> rides);
  /// Throws std::logic_error when the game has not wired it.
  static IOnlineCars& Cars();
  static IOnlineRides& Rides();
};

}  // namespace Multiplayer
