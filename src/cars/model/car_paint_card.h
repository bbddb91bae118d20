#pragma once
/// One paint. Wherever a paint is stored or sent it is named by its colour name.
#include <string>

#include "engine/assets/json_record.h"
#include "engine/math/math.h"

namespace Car::Management {

struct CarPaintCard {
  std::string colorName;
  engine::Color targetColor;  // authored as 8-bit channels, "#RRGGBBAA"
  float power = 1;            // handed to the paint material
  float multiply = 1;
  float smoothness = 0.5F;

  ZARVO_JSON_FIELDS(CarPaintCard, colorName, targetColor, power, multiply, smoothness)
};

}  // namespace Car::Management
