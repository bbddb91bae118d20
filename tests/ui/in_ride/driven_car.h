#pragma once
// A car world with the test car made the driven car, as a ride has it.
#include <gtest/gtest.h>

#include "app_services/profile/local_user_runtime_profile.h"
#include "car_fixture.h"
#include "cars/configuring/car_entity_reader.h"
#include "engine/scene/game_object.h"

namespace in_ride_testing {

struct DrivenCar : testing::Test, car_testing::CarWorld {
  VehiclePhysics& car;
  Car::Management::CarEntityReader& reader;

  DrivenCar() : car(SpawnCarOnGround()), reader(car.gameObject().AddComponent<Car::Management::CarEntityReader>()) {
    UserProfile::LocalUserRuntimeProfile::SetDrivenCar(&reader);
  }

 private:
  VehiclePhysics& SpawnCarOnGround() {
    AddGround();
    return SpawnCar(0);
  }
};

}  // namespace in_ride_testing
