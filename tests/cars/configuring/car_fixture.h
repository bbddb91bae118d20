#pragma once
// An application with physics, a floor and the catalogue's car templates, for tests of car instances.
#include <memory>

#include "cars/configuring/car_entity_reader.h"
#include "engine/scene/application.h"
#include "support/test_app.h"

namespace cars_testing {

class CarsWorld {
 public:
  explicit CarsWorld(const std::filesystem::path& dataDir);
  ~CarsWorld();
  engine::Application& app() { return *_app; }
  /// A new instance of the car's template at `position`, not yet configured.
  Car::Management::CarEntityReader& Spawn(const Car::Management::CarEntity& car,
                                          engine::Vector3 position = {0, 0.6F, 0});
  void Frames(int n) { testing_support::RunFrames(*_app, n); }

 private:
  std::unique_ptr<engine::Application> _app;
};

}  // namespace cars_testing
