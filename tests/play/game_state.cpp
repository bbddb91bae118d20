#include "play/game_state.h"

#include <cmath>

#include "app_services/profile/cloud_wallet.h"
#include "app_services/profile/local_user_runtime_profile.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "rides/boosters/available_boosters.h"
#include "rides/launcher/ride_launcher.h"
#include "vehicle_physics/companions/vehicle_physics_scene_manager.h"
#include "vehicle_physics/vehicle_physics.h"

namespace play {
namespace {

/// Degrees between where the car points and where it goes, flat on the ground; 0 when it barely moves.
float DriftAngle(const ::VehiclePhysics& car) {
  const engine::Rigidbody* body = car.rigid.get();
  if (!body) return 0;
  engine::Vector3 v = body->velocity();
  v.y = 0;
  engine::Vector3 f = car.transform().forward();
  f.y = 0;
  constexpr float kMovingSpeed = 0.5F;  // m/s
  if (glm::length(v) < kMovingSpeed || glm::length(f) < 1e-4F) return 0;
  return std::fabs(engine::DeltaAngle(0, glm::degrees(std::atan2(f.x, f.z)) - glm::degrees(std::atan2(v.x, v.z))));
}

/// What the next or current ride was launched with: mode, location, drift set-up and the two boosters the special
/// offer grants.
nlohmann::json LaunchState() {
  using Gameplay::RideModes::RideLauncher;
  const Gameplay::RideModes::RideModeBase* mode = RideLauncher::targetRideMode();
  const Gameplay::RideModes::LocationInfo* location = RideLauncher::targetLocation();
  const auto& settings = RideLauncher::targetDriftPointsCollectingSettings();
  return {{"mode", mode ? nlohmann::json(Gameplay::RideModes::RideModeClassName(*mode)) : nlohmann::json()},
          {"location", location ? nlohmann::json(location->ID()) : nlohmann::json()},
          {"driftSessionDuration", RideLauncher::driftSessionDuration()},
          {"maxComboMultiplier", settings.maxComboMultiplier},
          {"detectCollision", settings.detectCollision},
          {"moneyBooster", Gameplay::Boosters::AvailableBoosters::MoneyBooster().IsActive()},
          {"noCollisionBooster", Gameplay::Boosters::AvailableBoosters::NoCollisionDetectionBooster().IsActive()}};
}

/// Degrees a second the car turns about its up axis: positive to the right, negative to the left.
float TurnRate(const ::VehiclePhysics& car) {
  const engine::Rigidbody* body = car.rigid.get();
  return body ? glm::degrees(glm::dot(body->angularVelocity(), car.transform().up())) : 0.0F;
}

}  // namespace

void AddGameState(nlohmann::json& dump) {
  // The wallet reads the main store, and the first read of the main store fixes it for the run, so the balance is
  // read only once the start-up has chosen the store and set up the profile; before that it is null.
  if (UserProfile::LocalUserRuntimeProfile::SelectedCarEntity()) {
    dump["credits"] = UserProfile::CloudUserRuntimeProfile::Wallet().GetAvailableCredits();
  } else {
    dump["credits"] = nullptr;
  }

  // The driven car is the one the car-physics hub has as its player.
  const ::VehiclePhysics* driven = ::VehiclePhysicsSceneManager::activePlayerVehicle();
  nlohmann::json cars = nlohmann::json::array();
  for (::VehiclePhysics* car : engine::FindObjectsOfType<::VehiclePhysics>()) {
    const engine::Vector3 p = car->transform().position();
    cars.push_back({{"id", car->gameObject().name()},
                    {"driven", car == driven},
                    {"speed", car->speed},
                    {"rpm", car->engineRPM},
                    {"gear", car->currentGear},
                    {"driftAngle", DriftAngle(*car)},
                    {"steer", car->inputs.SteerInput()},
                    {"throttle", car->inputs.ThrottleInput()},
                    {"turnRate", TurnRate(*car)},
                    {"position", {p.x, p.y, p.z}},
                    {"yaw", car->transform().eulerAngles().y}});
  }
  dump["cars"] = cars;
  dump["launch"] = LaunchState();
}

}  // namespace play
