#pragma once
// A test world for cars: an application with physics, a ground box or slope or barrier, and the starter rig.
#include <functional>
#include <memory>
#include <optional>

#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/application.h"
#include "support/test_app.h"
#include "vehicle_physics/car_rig.h"
#include "vehicle_physics/vehicle_physics.h"

namespace car_testing {

class CarWorld {
 public:
  CarWorld();
  ~CarWorld();

  engine::Application& app() { return *_app; }
  /// Flat ground on y = 0: `width` across x and `length` along z around z = `centerZ`.
  void AddGround(float width = 400, float length = 400, float centerZ = 0, const char* material = "Asphalt");
  /// A plane tilted by `degrees` about x (rising toward +z), through the origin.
  void AddSlope(float degrees);
  /// A thick static wall across the road at z = `z`.
  void AddBarrier(float z, float thickness = 1.0F);
  /// Selects a preset (0 drift, 1 racing) and spawns the starter car at `position` facing +z.
  VehiclePhysics& SpawnCar(int preset, engine::Vector3 position = {0, 0.6F, 0}, const CarRigOptions& rig = {},
                           engine::Quaternion rotation = engine::Identity());

  /// Runs frames of `dt` for `seconds`, calling `each` after every frame with the time so far.
  void Run(double seconds, const std::function<void(double t)>& each = nullptr, double dt = 1.0 / 60.0);
  /// Runs until `done` holds or `limit` seconds pass; returns the time taken (or `limit`).
  double RunUntil(const std::function<bool()>& done, double limit, double dt = 1.0 / 60.0);
  double time() const { return _time; }

  /// Drives the car straight (no steering) until its speed reaches `kmh`.
  void AccelerateTo(VehiclePhysics& car, float kmh, double limit = 30);

 private:
  testing_support::TempDir _dir;
  std::unique_ptr<engine::Application> _app;
  double _time = 0;
};

/// Body slip in degrees: the angle between the car's heading and its horizontal velocity.
float BodySlipDegrees(const VehiclePhysics& car);
float ForwardSpeed(const VehiclePhysics& car);  // m/s along the car's heading

}  // namespace car_testing
