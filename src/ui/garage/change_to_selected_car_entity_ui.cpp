/*
 * Compares the selected car with the one on stage and asks the instancer to build the selected one
 * if they differ.
 */
#include "ui/garage/change_to_selected_car_entity_ui.h"

#include "app_services/profile/local_user_runtime_profile.h"
#include "cars/configuring/car_entity_reader.h"
#include "cars/instancing/lobby_car_entity_instancing.h"

namespace UserInterfaceInteraction {

void ChangeToSelectedCarEntity_UI::ChangeToSelectedCarEntity() {
  using UserProfile::LocalUserRuntimeProfile;
  const Car::Management::CarEntity* selected = LocalUserRuntimeProfile::SelectedCarEntity();
  if (!selected || !lobbyCarEntityInstancing) return;
  const Car::Management::CarEntityReader* onShow = LocalUserRuntimeProfile::DrivenCar();
  // Cars are compared by address, so the selected car is not built again when it already stands on
  // stage.
  if (onShow && &onShow->CarEntity() == selected) return;
  lobbyCarEntityInstancing->InstantiateAndInitializeCarEntity(*selected);
}

}  // namespace UserInterfaceInteraction
