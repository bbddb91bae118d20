/*
 * Puts a place and a car into a running application, and turns a road into a closed line of points
 * to steer by. LapOf builds the points with their running distances. Project, AimAt and TurnAhead
 * read the line through LapLine::At, so wrapping past either end of the lap is handled there
 * alone.
 */
#include "place_fixture.h"

#include <algorithm>
#include <cmath>

#include "app_services/profile/local_user_runtime_profile.h"
#include "cars/configuring/car_entity_reader.h"
#include "cars/model/car_entity.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/templates.h"
#include "scenes/cars/car_templates.h"
#include "scenes/locations/places.h"
#include "scenes/locations/road_builder.h"
#include "vehicle_physics/car_rig.h"
#include "vehicle_physics/companions/vehicle_physics_scene_manager.h"
#include "vehicle_physics/vehicle_physics.h"

namespace places_testing {

using engine::Vector3;

void LoadPlace(engine::Application& app, const std::string& scene) {
  engine::PhysicsWorld::Current();
  Scenes::Locations::RegisterPlaces(app.scenes());
  app.scenes().LoadScene(scene);
  app.RunFrame(1.0 / 60.0);
}

VehiclePhysics& SpawnCar(const Scenes::Locations::SpawnPose& pose) {
  VehiclePhysicsSceneManager::SetBehavior(1);
  if (!engine::Templates::Has("TestCar")) CarRig::Register("TestCar", CarRigOptions{});
  engine::GameObject& go = engine::Templates::Instantiate("TestCar", pose.position, pose.rotation());
  return *go.GetComponent<VehiclePhysics>();
}

VehiclePhysics& SpawnDrivenCar(const Car::Management::CarEntity& car, const Scenes::Locations::SpawnPose& pose,
                               int preset) {
  VehiclePhysicsSceneManager::SetBehavior(preset);
  const std::string name = "Driven " + car.ID();
  // The template is keyed by the car's ID, so the rig options come from the first spawn of that ID
  // and later spawns reuse them.
  if (!engine::Templates::Has(name)) {
    CarRigOptions rig = Scenes::CarRigOptionsFor(car);
    rig.withEngineSound = false;
    CarRig::Register(name, rig);
  }
  engine::GameObject& go = engine::Templates::Instantiate(name, pose.position, pose.rotation());
  VehiclePhysics& physics = *go.GetComponent<VehiclePhysics>();
  auto& reader = go.AddComponent<Car::Management::CarEntityReader>();
  reader.SetCarEntity(car);
  reader.SetReferences(&physics, nullptr, &go.transform());
  UserProfile::LocalUserRuntimeProfile::SetDrivenCar(&reader);
  VehiclePhysicsSceneManager::RegisterPlayer(&physics);
  return physics;
}

Vector3 LapLine::At(float distance) const {
  // fmod keeps the sign, so on a 100 m lap -3 stays -3 and the next line makes it 97.
  distance = std::fmod(distance, length);
  if (distance < 0) distance += length;
  const auto it = std::upper_bound(along.begin(), along.end(), distance);
  const auto i = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, (it - along.begin()) - 1));
  const std::size_t j = (i + 1) % points.size();
  // The last point's segment ends at the first point, whose own distance is 0, so the lap length
  // stands in. With points at 0, 2 and 4 on a 6 m lap, distance 5 gives i = 2, j = 0, span 2 and a
  // point halfway.
  const float span = (j == 0 ? length : along[j]) - along[i];
  return glm::mix(points[i], points[j], span > 0 ? (distance - along[i]) / span : 0.0F);
}

float LapLine::Project(const Vector3& p, float hint, float window) const {
  float best = 1e30F, at = hint;
  // The result is not wrapped: a hint of 10 with a window of 60 starts at -50, and a negative
  // answer is possible.
  for (float d = hint - window; d <= hint + window; d += 1) {
    const Vector3 q = At(d);
    const float d2 = (q.x - p.x) * (q.x - p.x) + (q.z - p.z) * (q.z - p.z);
    if (d2 < best) {
      best = d2;
      at = d;
    }
  }
  return at;
}

LapLine LapOf(const Scenes::Locations::RoadDescription& road) {
  const engine::SplinePath path = Scenes::Locations::RoadPath(road);
  LapLine lap;
  for (const engine::PathFrame& f : path.frames()) lap.points.push_back(f.position);
  if (!road.closed) {
    // Back across the yard in 2 m steps.
    const Vector3 from = lap.points.back(), to = lap.points.front();
    const int steps = static_cast<int>(glm::length(to - from) / 2);
    // Both ends are already on the line, so only the points between are added: an 11 m gap gives 5
    // steps and 4 new points, 2.2 m apart.
    for (int i = 1; i < steps; ++i) lap.points.push_back(glm::mix(from, to, static_cast<float>(i) / steps));
  }
  lap.along.push_back(0);
  for (std::size_t i = 1; i < lap.points.size(); ++i) {
    lap.along.push_back(lap.along.back() + glm::length(lap.points[i] - lap.points[i - 1]));
  }
  lap.length = lap.along.back() + glm::length(lap.points.front() - lap.points.back());
  return lap;
}

float AimAt(const VehiclePhysics& car, const LapLine& lap, float along, float ahead) {
  const Vector3 local = glm::inverse(car.transform().rotation()) * (lap.At(along + ahead) - car.transform().position());
  return std::atan2(local.x, local.z) * engine::kRad2Deg;
}

float TurnAhead(const LapLine& lap, float along, float from, float to) {
  // Only the headings at the two ends are compared, over 5 m chords, so a left bend undone by an
  // equal right bend between them counts as no turn.
  const Vector3 a = lap.At(along + from + 5) - lap.At(along + from), b = lap.At(along + to + 5) - lap.At(along + to);
  // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN.
  return std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0F, 1.0F)) * engine::kRad2Deg;
}

}  // namespace places_testing
