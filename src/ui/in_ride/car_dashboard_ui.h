#pragma once
/// The text dashboard of a ride screen: speed with dimmed leading zeros, engine speed, gear, and nine rev-counter
/// segments of which the top three light red. It follows the driven car and writes nothing to it.
#include <array>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class VehiclePhysics;
namespace Car::Management {
class CarEntityReader;
}

namespace InRideUI {

/// "N" while in neutral or shifting, the gear number forward, "R" in reverse.
std::string GearText(const VehiclePhysics& car);

class CarDashboard_UI : public engine::Component {
 public:
  static constexpr int kSegments = 9;
  static constexpr int kFirstRedSegment = 6;

  engine::Ref<engine::Text> speedText;
  engine::Ref<engine::Text> rpmText;
  engine::Ref<engine::Text> gearText;
  engine::Ref<Car::Management::CarEntityReader> carEntityReader;
  engine::Ref<VehiclePhysics> carPhysics;
  std::array<engine::Ref<engine::Image>, kSegments> rpm_lines;  // lowest first
  float car_max_rpm = 0;                                        // rpm, the car's limit at the last car change
  float car_division_rpm = 0;                                   // rpm per segment
  engine::Color rpm_on = Color32(217, 217, 217, 255);
  engine::Color rpm_off = Color32(145, 145, 145, 40);
  engine::Color rpm_red_zone = Color32(176, 16, 16, 255);

  virtual void OnCarChanged(Car::Management::CarEntityReader* reader);

  /// The speed text for `speed` km/h; empty at 400 or more, where the text keeps its last value.
  static std::string SpeedText(float speed);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  static constexpr engine::Color Color32(int r, int g, int b, int a) {
    return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255,
            static_cast<float>(a) / 255};
  }
  bool Refresh();
};

}  // namespace InRideUI
