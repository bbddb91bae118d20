#pragma once
// A place loaded into a fresh application, with the plain test car at one of its start poses, and the line a lap
// follows round its roads.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/application.h"
#include "scenes/locations/location_description.h"
#include "support/test_app.h"

class VehiclePhysics;
namespace Car::Management {
class CarEntity;
}

namespace places_testing {

/// Loads the place `scene` into `app` (which must be current) and runs a frame so its ground is solid.
void LoadPlace(engine::Application& app, const std::string& scene);
/// The test car at a start pose, in the racing preset.
VehiclePhysics& SpawnCar(const Scenes::Locations::SpawnPose& pose);
/// A catalogue car with the rig the catalogue gives it, made the driven car so that the scorers and the chase
/// camera follow it; the preset (0 drift, 1 racing) is chosen first.
VehiclePhysics& SpawnDrivenCar(const Car::Management::CarEntity& car, const Scenes::Locations::SpawnPose& pose,
                               int preset);

/// A closed line round a place's roads, a point every 2 m: a closed road is its own lap; an open road's lap runs
/// from its start to its end and then straight across the yard back to its start.
struct LapLine {
  std::vector<engine::Vector3> points;
  std::vector<float> along;  // m from the first point
  float length = 0;
  /// The point `distance` m along, wrapped.
  engine::Vector3 At(float distance) const;
  /// The distance along of the point nearest to `p`, searching near `hint` (m along) so that the legs of a hairpin
  /// are not mistaken for each other.
  float Project(const engine::Vector3& p, float hint, float window = 60) const;
};
LapLine LapOf(const Scenes::Locations::RoadDescription& road);

/// Degrees from the car's heading to the point `ahead` m further along the lap than `along`, positive to the right.
float AimAt(const VehiclePhysics& car, const LapLine& lap, float along, float ahead);
/// Degrees the lap line turns between the stretch `from` m ahead of `along` and the stretch `to` m ahead.
float TurnAhead(const LapLine& lap, float along, float from, float to);

}  // namespace places_testing
