#pragma once
/// Puts a car on the garage stage and makes it the driven car: a new instance for a newly chosen car, or the kept
/// driven car moved back onto the stage after a ride.
#include "cars/model/car_entity.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
}

namespace Car::Management {

class CarEntityReader;

class LobbyCarEntityInstancing : public engine::Component {
 public:
  /// Not interactable while a car settles, so nothing in it starts a second spawn meanwhile.
  engine::Ref<engine::CanvasGroup> blockableCanvasGroup;
  engine::Vector3 defaultSpawnPosition{0};  // m, the stage
  const CarsEntitiesCenterPositions* carsPositions = nullptr;

  /// Replaces every car in the scene by a new instance of the car, which becomes the driven car.
  void InstantiateAndInitializeCarEntity(const CarEntity& targetCarEntity);
  /// Moves an existing car onto the stage (engine sound and control off) and lets it cast shadows again.
  void RelocateInstantiatedCarEntity(CarEntityReader& targetCarEntity);

  /// The stage plus the car's own offset; a car without one stands on the stage itself.
  engine::Vector3 StagePosition(const CarEntity& car) const;
};

}  // namespace Car::Management
