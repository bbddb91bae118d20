/*
 * Starts an application, creates the physics world and registers the car templates before any car
 * is spawned, then hands out instances of a car's template by their reader component.
 */
#include "car_fixture.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "scenes/cars/car_templates.h"

namespace cars_testing {

CarsWorld::CarsWorld(const std::filesystem::path& dataDir) {
  _app = std::make_unique<engine::Application>(testing_support::TestOptions(dataDir));
  engine::PhysicsWorld::Current();
  Scenes::RegisterCarTemplates();
  engine::GameObject& floor = engine::CreateGameObject("Floor");
  // Centred half a unit below zero and one unit thick, so its top face is y = 0.
  floor.AddComponent<engine::BoxCollider>(engine::Vector3(0, -0.5F, 0), engine::Vector3(200, 1, 200));
}

CarsWorld::~CarsWorld() { _app.reset(); }

Car::Management::CarEntityReader& CarsWorld::Spawn(const Car::Management::CarEntity& car, engine::Vector3 position) {
  engine::GameObject& go = engine::Templates::Instantiate(car.carTemplate, position, engine::Identity());
  return *go.GetComponent<Car::Management::CarEntityReader>();
}

}  // namespace cars_testing
