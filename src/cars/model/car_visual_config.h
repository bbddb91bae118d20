#pragma once
/// A car's look: body paint, the wheel model of each axle and the rim paints of each axle, resolved and as ids.
#include <string>

#include "cars/model/car_paint_card.h"
#include "cars/model/visual_wheel_entity.h"

namespace Car::Management {

struct SavableCarVisualConfig {
  std::string bodyPaintID;  // a paint's colour name
  std::string frontVisualWheelsEntityID;
  std::string rearVisualWheelsEntityID;
  SavableVisualWheelPaintParts frontVisualWheelPaintParts;
  SavableVisualWheelPaintParts rearVisualWheelPaintParts;

  bool operator==(const SavableCarVisualConfig&) const = default;
  template <class A>
  void serialize(A& a) {
    a(bodyPaintID, frontVisualWheelsEntityID, rearVisualWheelsEntityID, frontVisualWheelPaintParts,
      rearVisualWheelPaintParts);
  }
  ZARVO_JSON_FIELDS(SavableCarVisualConfig, bodyPaintID, frontVisualWheelsEntityID, rearVisualWheelsEntityID,
                    frontVisualWheelPaintParts, rearVisualWheelPaintParts)
};

struct CarVisualConfig {
  const CarPaintCard* bodyPaint = nullptr;
  const VisualWheelEntity* frontVisualWheelsEntity = nullptr;
  const VisualWheelEntity* rearVisualWheelsEntity = nullptr;
  VisualWheelPaintParts frontVisualWheelPaintParts;
  VisualWheelPaintParts rearVisualWheelPaintParts;

  CarVisualConfig() = default;
  explicit CarVisualConfig(const SavableCarVisualConfig& pack) { SetDataPack(pack); }
  SavableCarVisualConfig GetDataPack() const;
  /// Each item by its id, else its catalogue's default; one unknown id changes only its own field.
  void SetDataPack(const SavableCarVisualConfig& pack);
};

}  // namespace Car::Management
