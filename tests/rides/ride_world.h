#pragma once
// A world for ride tests: an application with physics, a road ("Road"-tagged ground) and grass beside it, and the
// starter rig as the driven car.
#include <functional>
#include <memory>

#include "cars/configuring/car_entity_reader.h"
#include "engine/scene/application.h"
#include "support/test_app.h"
#include "vehicle_physics/vehicle_physics.h"

namespace ride_testing {

/// Road from x = -300 to 300 and z = -300 to 300, grass beyond x = 300 (to 600).
void BuildRoadScene();

class RideWorld {
 public:
  RideWorld();
  ~RideWorld();

  engine::Application& app() { return *_app; }
  const std::filesystem::path& dataDir() const { return _dir.path(); }
  /// Spawns the starter rig at `position` facing +z and makes it the driven car.
  VehiclePhysics& SpawnDrivenCar(engine::Vector3 position = {20, 0.6F, 20});
  VehiclePhysics& car() { return *_car; }
  Car::Management::CarEntityReader& reader() { return *_reader; }

  /// Stops the car's own physics so that a test sets what the scorers read: speed, drift angle, and the front-left
  /// wheel's contact (on the road, on the grass, or none).
  void FreezeCar();
  enum class Ground { Road, Grass, Air };
  void SetReadings(float speed, float driftAngle, Ground ground = Ground::Road);

  /// Runs frames of `dt`, `frames` times.
  void Frames(int frames, double dt = 1.0 / 60.0);
  void Seconds(double seconds, double dt = 1.0 / 60.0) { Frames(static_cast<int>(seconds / dt + 0.5), dt); }
  /// Runs until `done` or `limit` seconds of frames; true when it held.
  bool RunUntil(const std::function<bool()>& done, double limit, double dt = 1.0 / 60.0);

 private:
  testing_support::TempDir _dir;
  std::unique_ptr<engine::Application> _app;
  VehiclePhysics* _car = nullptr;
  Car::Management::CarEntityReader* _reader = nullptr;
};

}  // namespace ride_testing
