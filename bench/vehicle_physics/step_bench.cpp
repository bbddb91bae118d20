// Prints the cost of one whole physics step (cars, wheels, solver, collision reports) with one and with eight cars
// drifting on a triangle-mesh ground, and how many heap allocations a steady step makes.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "vehicle_physics/car_rig.h"
#include "vehicle_physics/companions/vehicle_physics_scene_manager.h"
#include "vehicle_physics/vehicle_physics.h"

namespace {
// Atomic because the replaced operator new can run on any thread. Relaxed order is enough: the
// values are only counted and subtracted, and no other data is published through them.
std::atomic<long> gAllocations{0};      // all of them
std::atomic<long> gStepAllocations{0};  // those made inside a physics step
// Set only for the timed loop in `Measure`. While it is null, operator new adds to the total count
// alone.
const engine::TimeState* gTime = nullptr;
}  // namespace

// Counting every heap allocation: the replacement pairs malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (gTime && gTime->inFixedStep) gStepAllocations.fetch_add(1, std::memory_order_relaxed);
  // `malloc(0)` may return null, which would be mistaken for exhausted memory here, so a request
  // for zero bytes asks for one.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// Builds a flat square at height 0, centred on the origin, whose cells share their corner
// vertices. With size 1200 and tile 20, n is 60, giving 61 * 61 = 3721 vertices and 60 * 60 * 2 =
// 7200 triangles.
void AddGround(float size, float tile) {
  const int n = static_cast<int>(size / tile);
  std::vector<engine::Vector3> vertices;
  std::vector<std::uint32_t> indices;
  for (int z = 0; z <= n; ++z) {
    for (int x = 0; x <= n; ++x) {
      vertices.emplace_back(-size / 2 + tile * static_cast<float>(x), 0, -size / 2 + tile * static_cast<float>(z));
    }
  }
  // Must match the push order above, row by row along x: with n = 60, `at(0, 1)` is 61, the first
  // vertex of the second row.
  const auto at = [n](int x, int z) { return static_cast<std::uint32_t>(z * (n + 1) + x); };
  for (int z = 0; z < n; ++z) {
    for (int x = 0; x < n; ++x) {
      // Two triangles per cell, sharing the diagonal from (x, z + 1) to (x + 1, z). Both are wound
      // so that the cross product of their edges points to +y; a change of order would flip a
      // face.
      for (std::uint32_t i : {at(x, z), at(x, z + 1), at(x + 1, z), at(x + 1, z), at(x, z + 1), at(x + 1, z + 1)}) {
        indices.push_back(i);
      }
    }
  }
  engine::CreateGameObject("Ground").AddComponent<engine::MeshCollider>(std::move(vertices), std::move(indices));
}

struct Result {
  double microseconds;  // per frame of exactly one physics step
  double allocationsPerFrame;
  double allocationsPerStep;  // inside the physics step itself
};

Result Measure(int cars) {
  const auto dir = std::filesystem::temp_directory_path() / "zarvo-bench-vehicle-physics";
  std::filesystem::create_directories(dir);
  engine::ApplicationOptions options;
  options.dataDir = dir;
  options.contentDir = ZARVO_CONTENT_DIR;
  options.simulatedWallClock = true;
  engine::Application app(options);
  engine::PhysicsWorld::Current();
  AddGround(1200, 20);
  VehiclePhysicsSceneManager::SetBehavior(0);
  CarRigOptions rig;
  rig.withEngineSound = false;
  CarRig::Register("BenchCar", rig);
  std::vector<VehiclePhysics*> fleet;
  for (int i = 0; i < cars; ++i) {
    // Four cars to a row, 120 apart in x, with rows 150 apart in z. The integer division picks the
    // row: car 0 starts at (-180, 0.6, -75) and car 5 at (-60, 0.6, 75).
    engine::GameObject& go = engine::Templates::Instantiate(
        "BenchCar", {static_cast<float>(i % 4) * 120 - 180, 0.6F, static_cast<float>(i / 4) * 150 - 75},
        engine::Identity());
    fleet.push_back(go.GetComponent<VehiclePhysics>());
  }
  // One physics step per frame: the frame length is the step length.
  const double dt = engine::Time::fixedDeltaTime();
  // The 100 + 150 + 300 = 550 frames up to the drift are not measured, so settling and first-use
  // allocations stay out of the averages.
  for (int i = 0; i < 100; ++i) app.RunFrame(dt);
  for (VehiclePhysics* car : fleet) car->inputs.SetThrottleInput(1);
  for (int i = 0; i < 150; ++i) app.RunFrame(dt);
  for (VehiclePhysics* car : fleet) car->inputs.SetSteerInput(1);
  for (int i = 0; i < 300; ++i) app.RunFrame(dt);  // into a steady drift

  constexpr int kSteps = 1500;
  gTime = &app.time();
  // The counters are never reset and still hold what the set-up and any earlier `Measure` call
  // added, so only differences are meaningful.
  const long allocationsBefore = gAllocations.load();
  const long stepAllocationsBefore = gStepAllocations.load();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kSteps; ++i) app.RunFrame(dt);
  const auto end = std::chrono::steady_clock::now();
  // Must be cleared before `app` is destroyed at the end of this function, or the next allocation
  // would read through a dangling pointer.
  gTime = nullptr;
  const double us = std::chrono::duration<double, std::micro>(end - start).count() / kSteps;
  return {us, static_cast<double>(gAllocations.load() - allocationsBefore) / kSteps,
          static_cast<double>(gStepAllocations.load() - stepAllocationsBefore) / kSteps};
}

}  // namespace

int main() {
  const Result one = Measure(1);
  const Result eight = Measure(8);
  std::printf("step_us.cars1 %.1f\n", one.microseconds);
  std::printf("step_us.cars8 %.1f\n", eight.microseconds);
  std::printf("step_allocations.cars1 %.2f\n", one.allocationsPerStep);
  std::printf("step_allocations.cars8 %.2f\n", eight.allocationsPerStep);
  std::printf("frame_allocations.cars1 %.2f\n", one.allocationsPerFrame);
  std::printf("frame_allocations.cars8 %.2f\n", eight.allocationsPerFrame);
  return 0;
}
