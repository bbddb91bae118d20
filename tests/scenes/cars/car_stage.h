#pragma once
/// A car on show for drawing tests: a window (offscreen), an application with a renderer, an outdoor stage of sky,
/// sun and ground, and a car built from its rig and dressed in its look.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/host/host.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "scenes/cars/car_look.h"
#include "support/test_app.h"

namespace car_stage {

class CarStage {
 public:
  explicit CarStage(int width = 960, int height = 540);

  /// Builds the car of this id standing on the ground at the origin, facing +z.
  engine::GameObject& ShowCar(const std::string& carId);
  /// Points the camera from `position` at `target` (m).
  void Look(const engine::Vector3& position, const engine::Vector3& target, float fieldOfView = 35);
  /// Draws a frame and writes it under ZARVO_KEEP_RENDERS, when that names a folder.
  engine::PixelImage Shot(const std::string& fileName);

  testing_support::TempDir dir;
  engine::Host host;
  std::unique_ptr<engine::Application> app;
  engine::Renderer& renderer;
  engine::Camera* camera = nullptr;
  engine::GameObject* car = nullptr;
  CarLook::CarLookParts parts;
};

}  // namespace car_stage
