#pragma once
/// Pictures of the places: each place's preview, for the ride launch cards, and the ride pictures of the loading
/// screens, which show what a kind of ride is about (cars posed on a place's road, the drifting ones in their smoke).
/// A place is made once, drawn only, on a picture stage below the running scene, and every picture taken there is
/// taken in its own sky, sun and fog. A picture is made the first time it is asked for and kept for the run.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "scenes/locations/location_description.h"

namespace engine {
class Application;
class Texture;
}  // namespace engine

namespace Scenes::Locations {

/// One car of a ride picture, standing on the road at `position`.
struct RideCar {
  std::string car;              // the car's id: its look and paint
  engine::Vector3 position{0};  // m, on the road
  float heading = 0;            // degrees, where its nose points, clockwise from +z
  float course = 0;             // degrees, where it travels: off the heading in a drift
  float speed = 15;             // m/s, which spaces the smoke's ages
  float smoke = 0;              // m of tyre smoke behind its rear wheels; 0 none
  float turn = 0;               // degrees the smoke's trail bends each metre back from the car

  ZARVO_JSON_FIELDS(RideCar, car, position, heading, course, speed, smoke, turn)
};

/// A loading screen's picture: cars on a place, seen from `view`.
struct RidePicture {
  std::string picture;  // the name loading looks show it by
  std::string scene;    // the place it is taken in
  PreviewPose view;
  std::vector<RideCar> cars;

  ZARVO_JSON_FIELDS(RidePicture, picture, scene, view, cars)
};

struct RidePictures {
  std::vector<RidePicture> pictures;

  ZARVO_JSON_FIELDS(RidePictures, pictures)
};

/// The ride pictures authored in "Locations/RidePictures", read once.
const RidePictures& DescribeRidePictures();

/// The GL texture of the place preview (a location's `previewSprite`) or ride picture named `picture`, made now when
/// it is not made yet; 0 when there is no picture of that name, or nothing to draw with.
std::uint32_t PlacePreview(const std::string& picture);
/// The same picture as a texture (for an Image's `sprite`); none where PlacePreview gives 0.
std::shared_ptr<engine::Texture> PlacePreviewTexture(const std::string& picture);

/// Makes every place's preview and every ride picture when the garage is first built and registers each under its
/// picture name, where the loading screens and the launch cards find them.
void MakePlacePreviewsForTheGarage(engine::Application& app);

}  // namespace Scenes::Locations
