#pragma once
/// Name and figures of the car on show: power, torque, mass and drive.
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace Car::Management {
class CarEntityReader;
}

namespace UserInterfaceInteraction {

class CarInfoPanel : public engine::Component {
 public:
  engine::Ref<engine::Text> carName;
  engine::Ref<engine::Text> horsePower;    // hp
  engine::Ref<engine::Text> newtonMeters;  // N·m
  engine::Ref<engine::Text> mass;          // kg
  engine::Ref<engine::Text> wheelDrive;

  void OnCarEntityChanged(Car::Management::CarEntityReader* reader);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace UserInterfaceInteraction
