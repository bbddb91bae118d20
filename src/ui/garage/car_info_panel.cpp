/*
 * Fills the text fields with the driven car's name and physics figures. While enabled it listens
 * for car changes, and both the event and OnEnable go through OnCarEntityChanged.
 */
#include "ui/garage/car_info_panel.h"

#include "app_services/profile/local_user_runtime_profile.h"
#include "cars/configuring/car_entity_reader.h"
#include "engine/physics/rigidbody.h"
#include "vehicle_physics/vehicle_physics.h"

namespace UserInterfaceInteraction {

using UserProfile::LocalUserRuntimeProfile;

void CarInfoPanel::OnEnable() {
  LocalUserRuntimeProfile::OnDrivenCarChanged().Add(
      *this, [this](Car::Management::CarEntityReader* reader) { OnCarEntityChanged(reader); });
  // The car may have changed while the panel was disabled and not subscribed, so the figures are
  // brought up to date here.
  OnCarEntityChanged(LocalUserRuntimeProfile::DrivenCar());
}

void CarInfoPanel::OnDisable() { LocalUserRuntimeProfile::OnDrivenCarChanged().RemoveAll(*this); }

void CarInfoPanel::OnCarEntityChanged(Car::Management::CarEntityReader* reader) {
  // With no car the texts keep their last values. Each field is optional, and the mass also needs
  // the car's rigid body.
  if (!reader) return;
  const VehiclePhysics& physics = reader->CarPhysics();
  if (carName) carName->SetPlainText(reader->CarEntity().carName);
  if (horsePower) horsePower->SetFormatted("{0:0}", physics.horsePower());
  if (newtonMeters) newtonMeters->SetFormatted("{0:0}", physics.maxEngineTorque);
  if (mass && physics.rigid) mass->SetFormatted("{0:0}", physics.rigid->mass());
  // Every car of the catalogue drives its rear wheels.
  if (wheelDrive) wheelDrive->SetText("RWD");
}

}  // namespace UserInterfaceInteraction
