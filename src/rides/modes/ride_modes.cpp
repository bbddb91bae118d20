/*
 * Brings a ride mode to life once its location is up. The mode's physics preset is selected first,
 * then its screen is made from a template and the session controller found on that screen receives
 * the launching data and starts. The three modes share one template function and differ only in
 * the data class, controller class and template name they hand to it. Two lookup functions turn a
 * mode into its class name and back.
 */
#include "rides/modes/ride_modes.h"

#include <typeinfo>

#include "app_services/ui_shared/ui_resources.h"
#include "engine/core/log.h"
#include "engine/scene/templates.h"
#include "rides/sessions/racing_ride_mode_scene_behaviour.h"
#include "rides/sessions/rode_zuzov_ride_mode_scene_behaviour.h"
#include "rides/sessions/test_drive_ride_mode_scene_behavior.h"
#include "vehicle_physics/companions/vehicle_physics_scene_manager.h"

namespace Gameplay::RideModes {

void RideModeBase::Initialize(RideModeLaunchingDataBase* data) {
  // The preset comes first, so it is already selected when the session starts. It stays selected
  // even if the data is then turned down.
  ApplyCarBehaviour();
  InitializeInternal(data);
}

void RideModeBase::ApplyCarBehaviour() const { VehiclePhysicsSceneManager::SetBehavior(CarBehaviourTypeIndex()); }

// Compares the exact runtime class, so two separate DriftRideMode objects match, while a class
// derived from DriftRideMode would not match its base.
bool RideModeBase::SameModeAs(const RideModeBase& other) const { return typeid(*this) == typeid(other); }

std::string RideModeClassName(const RideModeBase& mode) {
  if (dynamic_cast<const DriftRideMode*>(&mode)) return DriftRideMode::kClassName;
  if (dynamic_cast<const RacingRideMode*>(&mode)) return RacingRideMode::kClassName;
  if (dynamic_cast<const TestDriveRideMode*>(&mode)) return TestDriveRideMode::kClassName;
  return {};
}

// The match is exact, including case. The caller owns the new object.
std::unique_ptr<RideModeBase> CreateRideMode(std::string_view className) {
  if (className == DriftRideMode::kClassName) return std::make_unique<DriftRideMode>();
  if (className == RacingRideMode::kClassName) return std::make_unique<RacingRideMode>();
  if (className == TestDriveRideMode::kClassName) return std::make_unique<TestDriveRideMode>();
  return nullptr;
}

namespace {

/// Creates the in-ride screen from its template and hands the ride to the screen's controller.
template <class Data, class Controller>
void StartRideScreen(RideModeLaunchingDataBase* data, const std::string& templateName) {
  // A dynamic_cast of null gives null, so this one test covers both missing data and data of
  // another mode, before any screen is made.
  auto* own = dynamic_cast<Data*>(data);
  if (!own) return;
  if (!engine::Templates::Has(templateName)) {
    engine::Log::Error("Ride screen template \"{}\" is not registered; the ride does not start", templateName);
    return;
  }
  engine::GameObject& screen = engine::Templates::Instantiate(templateName);
  Controller* controller = screen.GetComponentInChildren<Controller>(true);
  if (!controller) {
    engine::Log::Error("Ride screen \"{}\" has no session controller; the ride does not start", templateName);
    return;
  }
  // The controller gets its data before the session starts, so StartSession can rely on it.
  controller->Initialize(*own);
  controller->StartSession();
}

}  // namespace

void DriftRideMode::InitializeInternal(RideModeLaunchingDataBase*& data) {
  StartRideScreen<DriftRideModeLaunchingData, Sessions::RodeZuzovRideModeSceneBehaviour>(
      data, UIShared::UIResources::Instance().rodeZuzovGameplayUI);
}

void RacingRideMode::InitializeInternal(RideModeLaunchingDataBase*& data) {
  StartRideScreen<RacingRideModeLaunchingData, Sessions::RacingRideModeSceneBehaviour>(
      data, UIShared::UIResources::Instance().racingGameplayUI);
}

void TestDriveRideMode::InitializeInternal(RideModeLaunchingDataBase*& data) {
  StartRideScreen<TestDriveRideModeLaunchingData, Sessions::TestDriveRideModeSceneBehavior>(
      data, UIShared::UIResources::Instance().testDriveGameplayUI);
}

}  // namespace Gameplay::RideModes
