#pragma once
/// The car list's icons: each catalogue car rendered from its model in three-quarter view on a see-through
/// background, registered under the car's `previewIcon` name, where the garage's lists find it.
#include <memory>
#include <string>

namespace engine {
class Application;
class Renderer;
class Texture;
}  // namespace engine

namespace CarLook {

/// The icon of the car with this id, rendered now into the active scene's picture stage.
std::shared_ptr<engine::Texture> RenderCarIcon(engine::Renderer& renderer, const std::string& carId);

/// Renders and registers every car's icon once a run, when the garage is first built (before its lists start).
void MakeCarIconsForTheGarage(engine::Application& app);

}  // namespace CarLook
