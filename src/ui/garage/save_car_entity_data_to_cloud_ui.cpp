/*
 * Passes the driven car's reader to the cloud save, but only if that car is also the selected one.
 */
#include "ui/garage/save_car_entity_data_to_cloud_ui.h"

#include "app_services/profile/local_user_runtime_profile.h"
#include "cars/configuring/car_entity_configuring.h"
#include "cars/configuring/car_entity_reader.h"
#include "cars/model/car_entity_processor.h"

namespace UserInterfaceInteraction {

void SaveCarEntityDataToCloud_UI::SaveCarEntityDataToCloud() {
  using UserProfile::LocalUserRuntimeProfile;
  const Car::Management::CarEntityReader* onShow = LocalUserRuntimeProfile::DrivenCar();
  // The check is by address, so another car being viewed or tried out does not reach the save.
  if (!onShow || LocalUserRuntimeProfile::SelectedCarEntity() != &onShow->CarEntity()) return;
  Car::Management::CarEntityProcessor::SaveCarEntityDataToCloud(*onShow);
}

}  // namespace UserInterfaceInteraction
