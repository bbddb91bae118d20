// The cost of one physics step and of the ray casts wheels make, with a crowd of bodies in contact.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"

namespace {

using engine::Vector3;

/// A ground and `count` car-sized crates on `layer`, pushed toward the middle so that they keep moving and (off the
/// car layers) bumping into each other.
struct Crowd {
  Crowd(int count, int layer) : app(Options()), world(app.AddModule<engine::PhysicsWorld>()) {
    engine::GameObject& ground = engine::CreateGameObject("Ground");
    ground.transform().SetPosition({0, -0.5F, 0});
    ground.AddComponent<engine::BoxCollider>(Vector3{0}, Vector3{200, 1, 200});
    for (int i = 0; i < count; ++i) {
      engine::GameObject& go = engine::CreateGameObject("Crate");
      go.SetLayer(layer);
      go.transform().SetPosition({static_cast<float>(i % 10) * 3 - 15, 0.6F, static_cast<float>(i / 10) * 3 - 15});
      go.AddComponent<engine::BoxCollider>(Vector3{0}, Vector3{1.8F, 1.2F, 4.2F});
      auto& rb = go.AddComponent<engine::Rigidbody>();
      rb.SetMass(1250);
      bodies.push_back(&rb);
    }
  }
  static engine::ApplicationOptions Options() {
    engine::ApplicationOptions o;
    o.dataDir = std::filesystem::temp_directory_path();
    return o;
  }
  void Push() {
    for (engine::Rigidbody* rb : bodies) rb->AddForce(-rb->position() * 2000.0F);
  }

  engine::Application app;
  engine::PhysicsWorld& world;
  std::vector<engine::Rigidbody*> bodies;
};

void PhysicsStep(benchmark::State& state) {
  Crowd crowd(100, 0);
  for (int i = 0; i < 100; ++i) {  // settle into the crowded state being measured
    crowd.Push();
    crowd.world.OnFixedStep(0.02F);
  }
  for (auto _ : state) {
    crowd.Push();
    crowd.world.OnFixedStep(0.02F);
  }
}
BENCHMARK(PhysicsStep)->Name("physics.step_us.bodies100")->Unit(benchmark::kMicrosecond);

void WheelRays(benchmark::State& state) {
  Crowd crowd(100, engine::PhysicsWorld::kCarLayerA);  // cars: the wheels' rays pass through them
  crowd.world.OnFixedStep(0.02F);
  const std::uint32_t noCars = ~(engine::LayerMask::Of(10) | engine::LayerMask::Of(11));
  for (auto _ : state) {
    // Four wheels a car, cast down from the hubs.
    for (engine::Rigidbody* rb : crowd.bodies) {
      for (const Vector3 hub :
           {Vector3{-0.8F, 0, 1.3F}, Vector3{0.8F, 0, 1.3F}, Vector3{-0.8F, 0, -1.3F}, Vector3{0.8F, 0, -1.3F}}) {
        engine::RaycastHit hit;
        benchmark::DoNotOptimize(
            crowd.world.Raycast(rb->transform().TransformPoint(hub), {0, -1, 0}, 0.6F, hit, noCars));
      }
    }
  }
}
BENCHMARK(WheelRays)->Name("physics.raycast_us.rays400")->Unit(benchmark::kMicrosecond);

}  // namespace
