/*
 * Polls the driven car's physics once per frame and writes its speed, engine speed, gear and rev
 * segments to the screen. Enabling subscribes to car changes and then fetches the current car at
 * once, because a change made before the subscription would not be reported. Each change caches
 * the physics and the rpm step per segment, and the per-frame refresh works from that cache.
 */
#include "ui/in_ride/car_dashboard_ui.h"

#include "app_services/profile/local_user_runtime_profile.h"
#include "cars/configuring/car_entity_reader.h"
#include "engine/core/text_format.h"
#include "vehicle_physics/vehicle_physics.h"

namespace InRideUI {

using UserProfile::LocalUserRuntimeProfile;

std::string GearText(const VehiclePhysics& car) {
  // Neutral and shifting are tested before the direction, so a shift in reverse also reads N.
  // Gears count from zero: currentGear 0 shows as 1.
  if (car.NGear || car.changingGear) return "N";
  if (car.direction == 1) return engine::Format("{0}", car.currentGear + 1);
  return "R";
}

std::string CarDashboard_UI::SpeedText(float speed) {
  if (speed < 1) return "<color=#d9d9d944>000</color> km/h";
  if (speed < 10) return engine::Format("<color=#d9d9d944>00</color>{0:0} km/h", speed);
  if (speed < 100) return engine::Format("<color=#d9d9d944>0</color>{0:0} km/h", speed);
  if (speed < 400) return engine::Format("{0:0} km/h", speed);
  return {};
}

void CarDashboard_UI::Start() {
  if (speedText) speedText->SetText("000 km/h");
  if (rpmText) rpmText->SetText("0 rpm");
  if (gearText) gearText->SetText("N");
}

void CarDashboard_UI::OnEnable() {
  LocalUserRuntimeProfile::OnDrivenCarChanged().Add(*this, [this](auto* reader) { OnCarChanged(reader); });
  OnCarChanged(LocalUserRuntimeProfile::DrivenCar());
}

void CarDashboard_UI::OnDisable() { LocalUserRuntimeProfile::OnDrivenCarChanged().RemoveAll(*this); }

void CarDashboard_UI::OnCarChanged(Car::Management::CarEntityReader* reader) {
  // Without a new car the cached one stays in use until its physics reference reads null.
  if (!reader) return;
  carEntityReader = reader;
  carPhysics = &reader->CarPhysics();
  car_max_rpm = carPhysics->maxEngineRPM;
  car_division_rpm = car_max_rpm / kSegments;
}

void CarDashboard_UI::Update() {
  // A car that went away (or none yet) is looked up again; the readouts carry on next frame.
  if (!Refresh()) OnCarChanged(LocalUserRuntimeProfile::DrivenCar());
}

bool CarDashboard_UI::Refresh() {
  if (!carPhysics) return false;
  const VehiclePhysics& car = *carPhysics;
  if (speedText) {
    if (std::string text = SpeedText(car.speed); !text.empty()) speedText->SetText(std::move(text));
  }
  if (rpmText) rpmText->SetFormatted("{0:0} rpm", car.engineRPM);
  if (gearText) gearText->SetText(GearText(car));
  for (int i = 0; i < kSegments; ++i) {
    if (!rpm_lines[i]) continue;
    // With a limit of 9000 rpm a segment spans 1000, so 6500 rpm lights six, the red zone starts
    // at 7000 and the last segment needs the full limit.
    const bool lit = car.engineRPM >= car_division_rpm * static_cast<float>(i + 1);
    rpm_lines[i]->color = !lit ? rpm_off : (i < kFirstRedSegment ? rpm_on : rpm_red_zone);
  }
  return true;
}

}  // namespace InRideUI
