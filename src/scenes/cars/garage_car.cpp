#include "scenes/cars/garage_car.h"

#include "cars/input/input_system_management.h"
#include "cars/instancing/lobby_car_entity_instancing.h"
#include "cars/instancing/lobby_start_processor.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/canvas_group.h"

namespace Scenes {

void PlaceGarageCar(engine::Vector3 stage, engine::CanvasGroup* blockable) {
  using namespace Car::Management;
  // The garage comes before every ride, so the input manager is made here once and then persists.
  InputSystemManagement::Instance();

  // What the car stands on: the turntable's top, wide enough for any car.
  engine::GameObject& floor = engine::CreateGameObject("Stage Floor");
  floor.AddComponent<engine::BoxCollider>(stage - engine::Vector3(0, 0.5F, 0), engine::Vector3(12, 1, 12));

  engine::GameObject& go = engine::CreateGameObject("LobbyCarEntityInstancing");
  auto& instancing = go.AddComponent<LobbyCarEntityInstancing>();
  instancing.blockableCanvasGroup = blockable;
  // The car stands with its wheels on the turntable; it drops the last centimetres while it settles.
  instancing.defaultSpawnPosition = stage + engine::Vector3(0, 0.55F, 0);
  instancing.carsPositions = &CarsEntitiesCenterPositions::Instance();
  go.AddComponent<LobbyStartProcessor>().lobbyCarEntityInstancing = &instancing;
}

}  // namespace Scenes
