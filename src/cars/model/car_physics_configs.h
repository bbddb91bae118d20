#pragma once
/// The physics numbers of a car that its tuning changes: the base values that equipped parts scale, and the
/// adjustable set-up that the player changes directly.
#include "engine/assets/json_record.h"
#include "engine/math/math.h"

namespace Car::Management {

/// Base values; the equipped parts scale them into the car controller's values.
struct CalculableCarPhysicsConfig {
  float engineTorque = 0;    // N m, maximum engine torque before the engine part
  float maxBrakeTorque = 0;  // N m, before the brake part
  float maxSpeed = 0;        // km/h, top speed before the transmission part
  float mass = 0;            // kg, body mass before the body part

  ZARVO_JSON_FIELDS(CalculableCarPhysicsConfig, engineTorque, maxBrakeTorque, maxSpeed, mass)
};

/// The adjustable set-up; each field feeds the car controller property of the same meaning.
class ReplaceableCarPhysicsConfig {
 public:
  float frontWheelbaseWidth = 0;             // m
  float rearWheelbaseWidth = 0;              // m
  float frontSuspensionsDistance = 0;        // m of travel
  float rearSuspensionsDistance = 0;         // m of travel
  float frontSpring = 0;                     // N/m
  float rearSpring = 0;                      // N/m
  float frontDamping = 0;                    // N s/m
  float rearDamping = 0;                     // N s/m
  float frontCamberAngle = 0;                // degrees
  float rearCamberAngle = 0;                 // degrees
  engine::Vector2 brakeBalance{0.5F, 0.5F};  // front (x) and rear (y) share of the brake torque

  bool operator==(const ReplaceableCarPhysicsConfig&) const = default;

  template <class A>
  void serialize(A& a) {
    a(frontWheelbaseWidth, rearWheelbaseWidth, frontSuspensionsDistance, rearSuspensionsDistance, frontSpring,
      rearSpring, frontDamping, rearDamping, frontCamberAngle, rearCamberAngle, brakeBalance.x, brakeBalance.y,
      springStiffness, suspensionDamping);
  }

  ZARVO_JSON_FIELDS(ReplaceableCarPhysicsConfig, frontWheelbaseWidth, rearWheelbaseWidth, frontSuspensionsDistance,
                    rearSuspensionsDistance, frontSpring, rearSpring, frontDamping, rearDamping, frontCamberAngle,
                    rearCamberAngle, brakeBalance, springStiffness, suspensionDamping)

 private:
  // Kept with every copy of the record; nothing reads them.
  float springStiffness = 0;
  float suspensionDamping = 0;
};

}  // namespace Car::Management
