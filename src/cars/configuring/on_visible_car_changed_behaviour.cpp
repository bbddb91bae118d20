/*
 * Keeps a reference to the driven car up to date while the component is enabled. Disabling ends
 * the subscription but leaves the last reference in place.
 */
#include "cars/configuring/on_visible_car_changed_behaviour.h"

#include "app_services/profile/local_user_runtime_profile.h"
#include "cars/configuring/car_entity_reader.h"

namespace Car::Management {

void OnVisibleCarChangedBehaviour::OnEnable() {
  _subscription = UserProfile::LocalUserRuntimeProfile::OnDrivenCarChanged().Add(
      *this, [this](CarEntityReader* reader) { OnCarChanged(reader); });
  // The call is virtual, so a subclass's override also handles a car that was already driven
  // before this component was enabled.
  if (CarEntityReader* driven = UserProfile::LocalUserRuntimeProfile::DrivenCar()) OnCarChanged(driven);
}

void OnVisibleCarChangedBehaviour::OnDisable() {
  UserProfile::LocalUserRuntimeProfile::OnDrivenCarChanged().Remove(_subscription);
  _subscription = 0;
}

void OnVisibleCarChangedBehaviour::OnCarChanged(CarEntityReader* reader) { carEntityReader = reader; }

}  // namespace Car::Management
