#pragma once
/// What the game knows of the player's cars while it runs: the car chosen in the garage (stored in the main store
/// whenever it changes) and the car instance being driven, announced to everything that follows it.
#include "cars/model/car_entity.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace Car::Management {
class CarEntityReader;  // the handle of a car instance in a scene
}

namespace UserProfile {

class LocalUserRuntimeProfile {
 public:
  using CarEntityReader = Car::Management::CarEntityReader;

  /// None until the local-profile stage has run.
  static const Car::Management::CarEntity* SelectedCarEntity();
  /// A missing car is ignored; otherwise stores it and its id in "LastSelectedCarEntityID".
  static void SetSelectedCarEntity(const Car::Management::CarEntity* car);

  /// None until a car has been placed in a scene, and again once that instance is destroyed.
  static CarEntityReader* DrivenCar();
  /// A missing instance is ignored; otherwise stores it and raises OnDrivenCarChanged, also for the same instance.
  template <class TCarEntityReader>
  static void SetDrivenCar(TCarEntityReader* car) {
    if (car) SetDrivenCar(car, *car);
  }
  static engine::Event<CarEntityReader*>& OnDrivenCarChanged();

 private:
  static void SetDrivenCar(CarEntityReader* car, const engine::Object& instance);
};

}  // namespace UserProfile
