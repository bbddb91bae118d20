// A car kept across scene loads, as the garage's car is on a ride: it drives on each scene's own ground and leaves
// its skid marks behind with the scene they were laid in.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "car_fixture.h"
#include "engine/physics/collider.h"
#include "engine/physics/physic_material.h"
#include "engine/physics/terrain.h"
#include "engine/scene/scene.h"
#include "vehicle_physics/companions/skidmarks.h"
#include "vehicle_physics/vehicle_physics_settings.h"
#include "vehicle_physics/vehicle_physics_wheel_collider.h"

using car_testing::CarWorld;

namespace {
constexpr int kGrass = 1, kGravel = 2;  // ground indices of the table, and splat layers of the terrain below

/// A flat terrain 400 m a side centred on the origin, of the material that reads its layers: grass where x < 0,
/// gravel where x > 0.
void BuildTerrainScene(engine::Scene& scene) {
  engine::TerrainData data;
  data.size = {400, 10, 400};
  data.SetHeights(5, std::vector<float>(25, 0.0F));
  constexpr std::size_t kCells = 4, kLayers = 3;
  std::vector<float> weights(kCells * kCells * kLayers, 0);
  for (std::size_t z = 0; z < kCells; ++z) {
    for (std::size_t x = 0; x < kCells; ++x)
      weights[(z * kCells + x) * kLayers + (x < kCells / 2 ? kGrass : kGravel)] = 1;
  }
  data.SetAlphamaps(static_cast<int>(kCells), static_cast<int>(kLayers), std::move(weights));
  engine::GameObject& go = scene.CreateGameObject("Terrain");
  go.transform().SetPosition({-200, 0, -200});
  auto& terrain = go.AddComponent<engine::Terrain>(std::move(data));
  go.AddComponent<engine::TerrainCollider>(&terrain).material = engine::MakePhysicMaterial("Terrain");
}

int Segments(const Skidmarks& marks) {
  int n = 0;
  for (int i = 0; i < 4; ++i) n += marks.segmentCount(i);
  return n;
}
}  // namespace

TEST(SceneChange, AKeptCarReadsTheNewScenesTerrainAndLeavesItsMarksBehind) {
  CarWorld world;
  world.app().scenes().Register({"Terrain", nullptr, BuildTerrainScene});
  world.AddGround(1000, 1000);
  VehiclePhysics& car = world.SpawnCar(0, {-60, 0.6F, 0});
  engine::DontDestroyOnLoad(car.gameObject());
  world.Run(0.5);
  world.AccelerateTo(car, 60);
  car.inputs.SetSteerInput(1);
  world.Run(2);
  engine::Ref<Skidmarks> first = Skidmarks::Instance();
  ASSERT_GT(Segments(*first), 20) << "the slide on the first ground leaves marks";

  world.app().scenes().LoadScene("Terrain");
  EXPECT_FALSE(first) << "the first scene's marks went with it";
  world.Run(1.5);
  Skidmarks* marks = Skidmarks::Instance();
  ASSERT_NE(marks, nullptr);
  // The step that follows the load may still meet the old ground and start an (undrawn) strip on it; none after.
  const int asphalt = marks->segmentCount(0);
  const VehiclePhysicsGroundMaterials& table = *VehiclePhysicsGroundMaterials::Instance();
  bool grass = false, gravel = false;
  int wrong = 0;
  std::string firstWrong;
  world.Run(3, [&](double) {
    for (VehiclePhysicsWheelCollider* wheel : car.allWheelColliders) {
      const float x = wheel->transform().position().x;
      if (!wheel->isGrounded || std::fabs(x) < 1) continue;  // the wheel moves on after its step: not at the seam
      const int expected = x < 0 ? kGrass : kGravel;
      const float stiffness = table.frictions[static_cast<std::size_t>(expected)].forwardStiffness;
      if (wheel->groundIndex != expected || wheel->wheelCollider().forwardFriction.stiffness != stiffness) {
        if (wrong++ == 0) {
          firstWrong = "ground " + std::to_string(wheel->groundIndex) + " with stiffness " +
                       std::to_string(wheel->wheelCollider().forwardFriction.stiffness) +
                       " at x = " + std::to_string(x);
        }
      }
      (expected == kGrass ? grass : gravel) = true;
    }
  });
  EXPECT_EQ(wrong, 0) << "first: " << firstWrong;
  EXPECT_TRUE(grass);
  EXPECT_EQ(marks->segmentCount(0), asphalt) << "no asphalt marks on the terrain";
  EXPECT_GT(marks->segmentCount(kGrass) + marks->segmentCount(kGravel), 20) << "the slide goes on marking";
  std::printf("sliding on the terrain: %s%s, %d grass and %d gravel segments\n", grass ? "grass " : "",
              gravel ? "gravel" : "", marks->segmentCount(kGrass), marks->segmentCount(kGravel));
}
