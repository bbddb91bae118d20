#pragma once
/// What the game reads of one car's look from "Cars/<car id>": the geometry of the rig under it, the tyres' width
/// and the engine's cylinder count. Its body is a model of its own (car_look_model.h). Lengths are metres.
#include <string>
#include <vector>

#include "engine/assets/json_record.h"
#include "engine/math/math.h"
#include "vehicle_physics/car_rig.h"

namespace CarLook {

struct CarLookDescription {
  /// The drivable rig's geometry; mass and engine numbers come from the car's catalogue entry.
  CarRigOptions rig;
  float wheelWidth = 0.22F;  // m
  int cylinders = 4;

  ZARVO_JSON_FIELDS(CarLookDescription, rig, wheelWidth, cylinders)
};

/// The description of the car with this id, read once ("Cars/<id>"); throws engine::ContentError naming the file.
const CarLookDescription& Describe(const std::string& carId);

}  // namespace CarLook
