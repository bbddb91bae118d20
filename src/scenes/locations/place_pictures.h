#pragma once
/// Preview pictures of the places, for the ride launch cards and the loading screens: each place made once, drawn
/// only, on a picture stage below the running scene, and taken from its authored preview pose in its own sky, sun and
/// fog. A picture is made the first time it is asked for and kept for the run.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Application;
class Texture;
}  // namespace engine

namespace Scenes::Locations {

/// The GL texture of the place whose picture name (a location's `previewSprite`) is `picture`, made now when it
/// is not made yet; 0 when no place has that picture, or there is nothing to draw with.
std::uint32_t PlacePreview(const std::string& picture);
/// The same picture as a texture (for an Image's `sprite`); none where PlacePreview gives 0.
std::shared_ptr<engine::Texture> PlacePreviewTexture(const std::string& picture);

/// Makes every place's preview when the garage is first built and registers each under its picture name, where the
/// loading screens and the launch cards find them.
void MakePlacePreviewsForTheGarage(engine::Application& app);

}  // namespace Scenes::Locations
