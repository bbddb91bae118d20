#include <gtest/gtest.h>

#include "car_stage.h"
#include "engine/render/mesh_renderer.h"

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
