/*
 * Chooses where a car stands on the stage and hands the spawning or moving to `CarInstancer`. Both
 * paths use the same position and turn engine sound and control off; only a new instance has to be
 * registered as the driven car, which happens in the completion callback once it has settled.
 */
#include "cars/instancing/lobby_car_entity_instancing.h"

#include "app_services/profile/local_user_runtime_profile.h"
#include "cars/configuring/car_entity_reader.h"
#include "cars/instancing/car_instancer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace Car::Management {

namespace {
constexpr const char* kCarEntityTag = "CarEntity";
}

// With the stage at (0, 1, 0) and an offset of (0.5, 0, 0) the car stands at (0.5, 1, 0).
engine::Vector3 LobbyCarEntityInstancing::StagePosition(const CarEntity& car) const {
  return defaultSpawnPosition + (carsPositions ? carsPositions->GetPosition(car) : engine::Vector3(0));
}

void LobbyCarEntityInstancing::InstantiateAndInitializeCarEntity(const CarEntity& targetCarEntity) {
  // Every car object carries a reader; the tag tells the ones on show.
  for (CarEntityReader* car : engine::FindObjectsOfType<CarEntityReader>()) {
    if (car->gameObject().CompareTag(kCarEntityTag)) engine::Destroy(car->gameObject());
  }
  CarInstancer::Instance().CreateInstanceWithLayering(
      targetCarEntity, StagePosition(targetCarEntity),
      [](CarEntityReader* reader) {
        UserProfile::LocalUserRuntimeProfile::SetDrivenCar(reader);
        // Keeps the car across scene loads, so a later garage start can find it as the driven car
        // and relocate it.
        engine::DontDestroyOnLoad(reader->gameObject());
      },
      blockableCanvasGroup.get(), true, false);
}

void LobbyCarEntityInstancing::RelocateInstantiatedCarEntity(CarEntityReader& targetCarEntity) {
  CarInstancer::Instance().Relocate(targetCarEntity, StagePosition(targetCarEntity.CarEntity()), engine::Identity(),
                                    true, false);
  CarInstancer::EnableShadowInternal(targetCarEntity.gameObject());
}

}  // namespace Car::Management
