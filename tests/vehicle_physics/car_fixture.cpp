/*
 * Builds the physics scenes the car tests drive in and moves their clock. The constructor starts
 * an application, the Add methods put static colliders into its scene, and SpawnCar selects a
 * preset and instantiates a car from a template. Run and RunUntil then advance frames and add up
 * the elapsed time, on which AccelerateTo relies. The free functions at the end read a car's
 * motion in its own axes.
 */
#include "car_fixture.h"

#include "engine/physics/collider.h"
#include "engine/physics/physic_material.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "vehicle_physics/companions/vehicle_physics_scene_manager.h"

namespace car_testing {

CarWorld::CarWorld() {
  _app = std::make_unique<engine::Application>(testing_support::TestOptions(_dir.path()));
  engine::PhysicsWorld::Current();
}

CarWorld::~CarWorld() { _app.reset(); }

namespace {
/// A flat grid of triangles on y = 0 (exact under wheel rays, with inner edges a car must not catch on).
engine::GameObject& GridGround(const char* name, float width, float length, float tile, const char* material) {
  // At least one tile is made even when the side is shorter than a tile. The vertices then divide
  // the full side evenly, so a width of 50 with tile 20 gives two tiles of 25.
  const int nx = std::max(1, static_cast<int>(width / tile));
  const int nz = std::max(1, static_cast<int>(length / tile));
  std::vector<engine::Vector3> vertices;
  std::vector<std::uint32_t> indices;
  for (int z = 0; z <= nz; ++z) {
    for (int x = 0; x <= nx; ++x) {
      vertices.emplace_back(-width / 2 + width * static_cast<float>(x) / static_cast<float>(nx), 0,
                            -length / 2 + length * static_cast<float>(z) / static_cast<float>(nz));
    }
  }
  // Matches the order in which the vertices were added, x fastest, with nx + 1 per row: for nx =
  // 20, at(0, 1) is 21.
  const auto at = [nx](int x, int z) { return static_cast<std::uint32_t>(z * (nx + 1) + x); };
  for (int z = 0; z < nz; ++z) {
    for (int x = 0; x < nx; ++x) {
      // Clockwise seen from above, so the faces look up.
      for (std::uint32_t i : {at(x, z), at(x, z + 1), at(x + 1, z), at(x + 1, z), at(x, z + 1), at(x + 1, z + 1)}) {
        indices.push_back(i);
      }
    }
  }
  engine::GameObject& go = engine::CreateGameObject(name);
  auto& mesh = go.AddComponent<engine::MeshCollider>(std::move(vertices), std::move(indices));
  mesh.material = engine::MakePhysicMaterial(material);
  return go;
}
}  // namespace

void CarWorld::AddGround(float width, float length, float centerZ, const char* material) {
  GridGround("Ground", width, length, 20, material).transform().SetPosition({0, 0, centerZ});
}

void CarWorld::AddSlope(float degrees) {
  GridGround("Slope", 100, 100, 20, "Asphalt").transform().SetRotation(engine::Euler(-degrees, 0, 0));
}

void CarWorld::AddBarrier(float z, float thickness) {
  engine::GameObject& go = engine::CreateGameObject("Barrier");
  // Half the thickness is added so the near face stands at z: for z = 50 and thickness 1 the
  // centre is 50.5. With height 2 and centre y = 1, the box rests on the ground.
  go.transform().SetPosition({0, 1, z + thickness / 2});
  auto& box = go.AddComponent<engine::BoxCollider>(engine::Vector3(0), engine::Vector3(40, 2, thickness));
  box.material = engine::MakePhysicMaterial("Concrete");
}

VehiclePhysics& CarWorld::SpawnCar(int preset, engine::Vector3 position, const CarRigOptions& rig,
                                   engine::Quaternion rotation) {
  VehiclePhysicsSceneManager::SetBehavior(preset);
  // The rig is used only when the template is first registered. While TestCar exists, a later call
  // with other rig options still spawns the first rig.
  if (!engine::Templates::Has("TestCar")) CarRig::Register("TestCar", rig);
  engine::GameObject& go = engine::Templates::Instantiate("TestCar", position, rotation);
  return *go.GetComponent<VehiclePhysics>();
}

void CarWorld::Run(double seconds, const std::function<void(double)>& each, double dt) {
  // The added half rounds to the nearest frame count; without it, a quotient just under a whole
  // number would lose a frame.
  const int frames = static_cast<int>(seconds / dt + 0.5);
  for (int i = 0; i < frames; ++i) {
    _app->RunFrame(dt);
    _time += dt;
    if (each) each(_time);
  }
}

double CarWorld::RunUntil(const std::function<bool()>& done, double limit, double dt) {
  const double start = _time;
  while (_time - start < limit) {
    _app->RunFrame(dt);
    _time += dt;
    // Tested after a frame, so a condition that already holds still costs one frame.
    if (done()) return _time - start;
  }
  return limit;
}

void CarWorld::AccelerateTo(VehiclePhysics& car, float kmh, double limit) {
  // Full throttle stays set after the return. Running out of time is not reported, so a caller
  // that depends on the speed has to check it.
  car.inputs.SetThrottleInput(1);
  car.inputs.SetSteerInput(0);
  car.inputs.SetBrakeInput(0);
  RunUntil([&] { return car.speed >= kmh; }, limit);
}

float BodySlipDegrees(const VehiclePhysics& car) {
  const engine::Vector3 v = car.rigid->velocity();
  const engine::Vector3 local = car.transform().InverseTransformDirection(v);
  // Near standstill the direction of the velocity means little, so the slip is reported as 0.
  // Otherwise it is positive when the car slides toward its own +x: local (5, 0, 5) gives 45
  // degrees.
  if (std::hypot(local.x, local.z) < 0.5F) return 0;
  return std::atan2(local.x, local.z) * engine::kRad2Deg;
}

float ForwardSpeed(const VehiclePhysics& car) {
  return car.transform().InverseTransformDirection(car.rigid->velocity()).z;
}

}  // namespace car_testing
