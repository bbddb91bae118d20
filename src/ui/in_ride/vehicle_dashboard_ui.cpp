/*
 * Update redraws the gauges from targetVehicle every frame; when there is none, it asks the user
 * profile for the driven car, and the gauges fill from the next frame on. Gauge and texts are each
 * optional.
 */
#include "ui/in_ride/vehicle_dashboard_ui.h"

#include <cmath>

#include "app_services/profile/local_user_runtime_profile.h"
#include "cars/configuring/car_entity_reader.h"
#include "engine/core/text_format.h"
#include "ui/in_ride/car_dashboard_ui.h"
#include "vehicle_physics/vehicle_physics.h"

namespace InRideUI {

std::string VehicleDashboardUI::SpeedText(float speed) {
  // Rounds down before padding, so 99.9 becomes "099" rather than "100", and 7.8 becomes "007".
  const auto n = static_cast<std::int64_t>(std::floor(speed));
  if (n >= 100) return engine::Format("{0}", n);
  if (n >= 10) return engine::Format("0{0}", n);
  return engine::Format("00{0}", n);
}

void VehicleDashboardUI::OnCarChanged(Car::Management::CarEntityReader* reader) {
  OnVisibleCarChangedBehaviour::OnCarChanged(reader);
  targetVehicle = reader ? &reader->CarPhysics() : nullptr;
}

void VehicleDashboardUI::Update() {
  if (!Refresh()) OnCarChanged(UserProfile::LocalUserRuntimeProfile::DrivenCar());
}

bool VehicleDashboardUI::Refresh() {
  if (!targetVehicle) return false;
  const VehiclePhysics& car = *targetVehicle;
  if (rpmIndicator) {
    // A limit of zero would divide by zero, so the gauge stays empty then.
    rpmIndicator->fillAmount = car.maxEngineRPM > 0 ? engine::Clamp01(car.engineRPM / car.maxEngineRPM) : 0;
    // With a limit of 7000 the red starts at 6200, but not while the throttle is cut out.
    const bool red = car.engineRPM >= car.maxEngineRPM - kRedZoneRpm && !car.IsThrottleCutOut();
    rpmIndicator->color = red ? engine::Color{1, 0, 0, 1} : engine::Color{1, 1, 1, 1};
  }
  if (speedText) speedText->SetText(SpeedText(car.speed));
  if (gearText) gearText->SetText(GearText(car));
  return true;
}

}  // namespace InRideUI
