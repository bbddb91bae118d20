/*
 * Runs once when the garage scene starts, logs the visit and picks one of two ways to show the
 * selected car. Without a selected car it logs a warning and leaves the stage alone.
 */
#include "cars/instancing/lobby_start_processor.h"

#include "app_services/analytics/analytics_management.h"
#include "app_services/profile/local_user_runtime_profile.h"
#include "cars/configuring/car_entity_reader.h"
#include "cars/instancing/lobby_car_entity_instancing.h"
#include "engine/core/log.h"

namespace Car::Management {

void LobbyStartProcessor::Start() {
  using UserProfile::LocalUserRuntimeProfile;
  Analytics::AnalyticsManagement::LogLoadedLobbyScene();
  const CarEntity* selected = LocalUserRuntimeProfile::SelectedCarEntity();
  if (!selected) {
    engine::Log::Warning("SelectedCar is null");
    return;
  }
  CarEntityReader* driven = LocalUserRuntimeProfile::DrivenCar();
  // Compares addresses, not ids: both must point to the same `CarEntity` object for the kept car
  // to be reused.
  if (driven && &driven->CarEntity() == selected) {
    lobbyCarEntityInstancing->RelocateInstantiatedCarEntity(*driven);
  } else {
    lobbyCarEntityInstancing->InstantiateAndInitializeCarEntity(*selected);
  }
}

}  // namespace Car::Management
