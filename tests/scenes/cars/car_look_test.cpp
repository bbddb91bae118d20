/*
 * Draws six cars from the front, side and rear and checks that each puts enough triangles through
 * the renderer, then turns the wheels of one car and checks where its brake callipers sit. Both
 * tests get their car from the shared stage. The first works on drawn pictures, the second reads
 * transforms only.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "car_stage.h"
#include "engine/render/mesh_renderer.h"
#include "scenes/cars/car_look_wheels.h"

namespace car_stage {

using engine::Vector3;

TEST(CarLookRender, ViewsOfEachCar) {
  CarStage stage;
  for (const char* id : {"pipit", "kestrel", "tessera", "bruiser", "aurelle-gt", "vyrex"}) {
    engine::GameObject& car = stage.ShowCar(id);
    const Vector3 c = car.transform().position();
    stage.Look(c + Vector3{4.2F, 1.4F, 5.2F}, c + Vector3{0, 0.1F, 0});
    stage.Shot(std::string(id) + "_front.png");
    stage.Look(c + Vector3{8, 0.8F, 0}, c + Vector3{0, 0.1F, 0});
    stage.Shot(std::string(id) + "_side.png");
    stage.Look(c + Vector3{-4.2F, 1.5F, -5.2F}, c + Vector3{0, 0.1F, 0});
    stage.Shot(std::string(id) + "_rear.png");
    EXPECT_GT(stage.renderer.stats().triangles, 1000);
  }
}

}  // namespace car_stage

namespace car_stage {

TEST(CarLookWheels, EachCalliperStaysAtTheTopRearOfItsDiscHoweverTheWheelTurns) {
  CarStage stage;
  engine::GameObject& car = stage.ShowCar("kestrel");
  // Turned away from the world's axes, so a calliper placed by those instead of the car's own
  // would fail below.
  car.transform().SetRotation(engine::Euler(0, 30, 0));
  const auto callipers = car.GetComponentsInChildren<CarLook::StillCalliper>();
  ASSERT_EQ(callipers.size(), 4U);
  const float a = callipers.front()->angle * engine::kDeg2Rad;
  for (CarLook::StillCalliper* calliper : callipers) {
    // The calliper hangs on the rim, which hangs on the wheel model that the car turns.
    engine::Transform& wheel = *calliper->transform().parent()->parent();
    for (float spin : {0.0F, 75.0F, 200.0F}) {
      wheel.SetLocalRotation(engine::Euler(spin, 0, 0));
      // Placed by hand, as no frame runs between turning the wheel and measuring.
      calliper->Place();
      const Vector3 toward = calliper->transform().up();
      // The calliper's up leans from the car's up towards its tail by the angle, whatever the
      // spin: 60 degrees would give 0.5 up and 0.87 back.
      EXPECT_NEAR(glm::dot(toward, car.transform().up()), std::cos(a), 0.02F) << wheel.gameObject().name() << spin;
      EXPECT_NEAR(glm::dot(toward, -car.transform().forward()), std::sin(a), 0.02F)
          << wheel.gameObject().name() << spin;
    }
  }
}

}  // namespace car_stage
