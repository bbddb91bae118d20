#pragma once
/// Builds a drivable car from a handful of numbers: a box body on four ray-cast wheels with the controller wired to
/// them. Real cars bring their own models; this is the rig under them and the car the physics is tuned with.
#include <string>

#include "engine/assets/json_record.h"
#include "engine/math/math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class VehiclePhysics;

struct CarRigOptions {
  float mass = 1250;                            // kg
  engine::Vector3 bodySize{1.7F, 0.9F, 4.1F};   // m, collision box
  engine::Vector3 bodyCenter{0, 0.3F, -0.05F};  // m from the centre of mass
  float comHeight = 0.43F;                      // m above the road at rest
  float frontAxle = 1.25F;                      // m ahead of the centre of mass
  float rearAxle = 1.35F;                       // m behind it
  float track = 1.56F;                          // m between the wheels of an axle
  float wheelRadius = 0.33F;                    // m
  float travel = 0.2F;                          // m
  float spring = 50000;                         // N/m
  float damper = 2500;                          // N·s/m
  float targetPosition = 0.5F;
  float maxEngineTorque = 330;  // N·m
  float maxspeed = 230;         // km/h
  float steerAngle = 45;        // degrees of lock
  float brakeTorque = 3000;     // N·m
  float counterSteeringFactor = 0.5F;
  int layer = 10;
  bool useDamage = true;  // the body dents, sparks and crashes
  bool withEngineSound = true;
  engine::Color paint{0.85F, 0.2F, 0.12F};

  ZARVO_JSON_FIELDS(CarRigOptions, mass, bodySize, bodyCenter, comHeight, frontAxle, rearAxle, track, wheelRadius,
                    travel, spring, damper, targetPosition, maxEngineTorque, maxspeed, steerAngle, brakeTorque,
                    counterSteeringFactor, layer, useDamage, withEngineSound, paint)
};

namespace CarRig {
/// Registers a car template under `name` (built inactive, wired, then activated).
void Register(const std::string& name, const CarRigOptions& rig);
/// Builds the car's parts on `root` (which should be inactive until it is wired).
void Build(engine::GameObject& root, const CarRigOptions& rig);
/// A plain lit box or cylinder (along x) under `parent`: the rig's stand-in body shell and tyres.
engine::GameObject& AddBox(const char* name, engine::Transform& parent, engine::Vector3 size, engine::Color color);
engine::GameObject& AddCylinder(const char* name, engine::Transform& parent, float radius, float width,
                                engine::Color color);
}  // namespace CarRig
