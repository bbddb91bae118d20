#pragma once
/// What a wheel card or a paint swatch is applied to: one stateless strategy per axle and one per paint target, so
/// the screens only remember which strategy is current.
#include "cars/model/car_paint_card.h"
#include "cars/model/visual_wheel_entity.h"

namespace Car::Management {
class CarEntityConfiguring;
}

namespace UserInterfaceInteraction::CarCustomizing {

enum class WheelsSide { Front = 0, Rear = 1 };
enum class VisualWheelPaintParts { Primary = 0, Secondary = 1 };

/// Puts a wheel model on one axle.
class IVisualWheelsSetup {
 public:
  virtual ~IVisualWheelsSetup() = default;
  virtual void SetupVisualWheels(Car::Management::CarEntityConfiguring& configuring,
                                 const Car::Management::VisualWheelEntity& wheel) const = 0;
};

/// Puts a paint on one part of the car.
class IPaintCarPart {
 public:
  virtual ~IPaintCarPart() = default;
  virtual void PaintCarPart(Car::Management::CarEntityConfiguring& configuring,
                            const Car::Management::CarPaintCard& paint) const = 0;
};

}  // namespace UserInterfaceInteraction::CarCustomizing
