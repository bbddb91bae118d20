#pragma once
/// The garage lists' icons: each catalogue car rendered from its model in three-quarter view, and each wheel model
/// on its own tyre, on a see-through background, registered under the car's `previewIcon` or the wheel model's
/// `icon` name, where the garage's lists find them.
#include <memory>
#include <string>

namespace engine {
class Application;
class Renderer;
class Texture;
}  // namespace engine
namespace Car::Management {
class VisualWheelEntity;
}

namespace CarLook {

/// The icon of the car with this id, rendered now into the active scene's picture stage.
std::shared_ptr<engine::Texture> RenderCarIcon(engine::Renderer& renderer, const std::string& carId);

/// The icon of a wheel model, rendered now into the active scene's picture stage.
std::shared_ptr<engine::Texture> RenderWheelIcon(engine::Renderer& renderer,
                                                 const Car::Management::VisualWheelEntity& wheel);

/// Renders and registers every car's and every wheel model's icon once a run, when the garage is first built
/// (before its lists start).
void MakeCarIconsForTheGarage(engine::Application& app);

}  // namespace CarLook
