#include "scenes/online/online_rides.h"

#include <any>

#include "app_services/scene_loading/animated_scene_loader_ui.h"
#include "app_services/ui_shared/ui_resources.h"
#include "engine/core/globals.h"
#include "engine/core/log.h"
#include "engine/core/text_format.h"
#include "engine/scene/single_instance.h"
#include "engine/scene/templates.h"
#include "online/session/rode_zuzov_ride_launcher.h"
#include "online/session/rode_zuzov_ride_manager.h"
#include "rides/launcher/locations_info_holder.h"
#include "rides/launcher/ride_launcher.h"
#include "rides/sessions/rode_zuzov_ride_mode_scene_behaviour.h"
#include "rides/sessions/session_steps.h"
#include "scenes/online/online_screens.h"

namespace Scenes::Online {

using Gameplay::RideModes::LocationInfo;
using Gameplay::RideModes::RideLauncher;

namespace {

struct RideFlags {
  /// The session of the ride under way will not start: its loading screen may go.
  bool givenUp = false;
};

RideFlags& Flags() { return engine::Globals::Get<RideFlags>(); }

/// Takes a ride that never started back to the garage once its loading screen has gone: one scene load runs at a
/// time. It outlives the location scene it was made in and removes itself when the garage load has begun.
class GarageReturn : public engine::Component {
 public:
  void Begin() {
    StopAllRoutines();
    StartRoutine(AfterLoadingScreen());
  }

 private:
  engine::Routine AfterLoadingScreen() {
    co_await engine::WaitWhile([] { return engine::FindInstance<SceneLoading::AnimatedSceneLoader_UI>() != nullptr; });
    Gameplay::Sessions::LoadGarage();
    engine::Destroy(gameObject());
  }
};

}  // namespace

bool OnlineRides::RideReady() { return Multiplayer::RodeZuzovRideManager::IsInitialized() || Flags().givenUp; }

std::string OnlineRides::TargetMultiplayerLocationId() {
  const LocationInfo* location = RideLauncher::targetMultiplayerLocation();
  return location ? location->ID() : std::string();
}

void OnlineRides::LaunchRide(const std::string& locationId, engine::net::StartGameArgs args) {
  LocationInfo* location = nullptr;
  if (!Gameplay::RideModes::LocationsInfoHolder::Instance().TryGetLocationInfo(locationId, location) || !location) {
    engine::Log::Error("Online ride on unknown location \"{}\" not launched", engine::PrintableText(locationId));
    return;
  }
  Flags().givenUp = false;
  RideLauncher::LaunchRide(*location, std::any(std::move(args)));
}

void OnlineRides::StartFreeDriftSession(Multiplayer::OnlineRideStart start) {
  const std::string& screenTemplate = UIShared::UIResources::Instance().rodeZuzovGameplayUI;
  if (!engine::Templates::Has(screenTemplate)) {
    engine::Log::Error("Ride screen template \"{}\" is not registered; the online ride has no screen", screenTemplate);
    return;
  }
  engine::GameObject& screen = engine::Templates::Instantiate(screenTemplate);
  auto* controller = screen.GetComponentInChildren<Gameplay::Sessions::RodeZuzovRideModeSceneBehaviour>(true);
  if (!controller) {
    engine::Log::Error("Ride screen \"{}\" has no free-drift controller", screenTemplate);
    return;
  }
  controller->changeTimeScale = false;
  if (start.onExit) controller->OnExit.Add(*controller, start.onExit);
  controller->purposeIncreaseMaxMultiplierForAd = false;
  controller->spawnData = Gameplay::RideModes::SpawnData{start.spawnData.position, start.spawnData.Rotation()};
  // The single-player drift screen has no players list of its own: online play brings it, drawn just above the
  // driving controls so that the screen's pause and results panels and its curtain still cover it.
  engine::Transform* beside =
      controller->mainInteractionPanel ? &controller->mainInteractionPanel->transform() : nullptr;
  engine::Transform& parent = beside && beside->parent() ? *beside->parent() : screen.transform();
  engine::GameObject& playersList = BuildPlayersList(parent);
  if (beside && beside->parent()) playersList.transform().SetSiblingIndex(beside->GetSiblingIndex() + 1);
  controller->playersList = &playersList;
  playersList.SetActive(true);
  Gameplay::RideModes::DriftRideModeLaunchingData data;
  data.settings = Gameplay::Scoring::DriftPointsCollectingSettings::Defaults();
  controller->Initialize(data);
  controller->StartSessionWithTimer(start.sessionSeconds);
}

void OnlineRides::ReturnToGarage() {
  Flags().givenUp = true;
  engine::GameObject& go = engine::CreateGameObject("GarageReturn");
  engine::DontDestroyOnLoad(go);
  go.AddComponent<GarageReturn>().Begin();
}

}  // namespace Scenes::Online
