/*
 * Drives one car straight at 0.3 throttle for six seconds and prints a trace of its motion and
 * wheel contacts; it sets no expectations of its own.
 */
#include <gtest/gtest.h>
#include "car_fixture.h"
#include "vehicle_physics/vehicle_physics_wheel_collider.h"
using car_testing::CarWorld;
TEST(Debug, Straight) {
  CarWorld world;
  world.AddGround(60, 5000, 2300);
  VehiclePhysics& car = world.SpawnCar(0);
  world.Run(1);
  car.inputs.SetThrottleInput(0.3);
  int k = 0;
  world.Run(6, [&](double t) {
    // Prints on calls 10, 20, 30 and so on.
    if (++k % 10) return;
    std::printf("t %.2f v %.1f y %.3f", t, car.speed, car.transform().position().y);
    for (auto* w : car.allWheelColliders) std::printf(" [%d %.3f %.0f]", w->wheelCollider().isGrounded(), w->wheelCollider().suspensionLength(), w->wheelHit.force);
    std::printf("\n");
  });
}
