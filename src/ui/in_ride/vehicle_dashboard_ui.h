#pragma once
/// The gauge dashboard of a ride screen: a filled rev gauge that turns red near the limit, the whole speed and the
/// gear. It follows the driven car and writes nothing to it.
#include "cars/configuring/on_visible_car_changed_behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class VehiclePhysics;

namespace InRideUI {

class VehicleDashboardUI : public Car::Management::OnVisibleCarChangedBehaviour {
 public:
  /// The gauge turns red this many rpm below the limit.
  static constexpr float kRedZoneRpm = 800;

  engine::Ref<engine::Image> rpmIndicator;  // its fill is the share of the limit
  engine::Ref<engine::Text> speedText;
  engine::Ref<engine::Text> gearText;
  engine::Ref<VehiclePhysics> targetVehicle;

  void OnCarChanged(Car::Management::CarEntityReader* reader) override;

  /// "{0}" of the whole speed, zero-filled to three digits below 100.
  static std::string SpeedText(float speed);

 protected:
  void Update() override;

 private:
  bool Refresh();
};

}  // namespace InRideUI
