/*
 * Carries an online ride from launch to shutdown. The launcher has the lifecycle component start
 * the session; a connection in shared mode calls back into the launcher, which spawns the local
 * player, marks the ride initialised and starts the driving session. A start that fails shows an
 * alert and leads back to the garage instead. The initialised flag and the local player live in
 * global state, not in the component, so the shutdown handler has to reset the flag itself before
 * it destroys its own object.
 */
#include "app_services/remote_config/balance_settings.h"
#include "engine/core/globals.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/single_instance.h"
#include "online/network/multiplayer_content.h"
#include "online/network/network_session_launcher.h"
#include "online/players/online_game.h"
#include "online/players/player.h"
#include "online/players/player_manager.h"
#include "online/session/rode_zuzov_network_lifecycle.h"
#include "online/session/rode_zuzov_ride_launcher.h"
#include "online/session/rode_zuzov_ride_manager.h"
#include "online/session/start_failure.h"
#include "platform/alerts/native_alert.h"
#include "vehicle_physics/companions/vehicle_physics_scene_manager.h"

namespace Multiplayer {

namespace {

// Used when the remote balance settings give a duration of 0.
constexpr float kDefaultSessionSeconds = 600;

struct RideState {
  bool isInitialized = false;
  engine::Ref<Player> localPlayerInstance;
};

RideState& State() { return engine::Globals::Get<RideState>(); }

}  // namespace

// ---- start failures -----------------------------------------------------------------------------------------

std::string StartFailureText(engine::net::ShutdownReason reason) {
  using engine::net::ShutdownReason;
  switch (reason) {
    case ShutdownReason::GameIsFull:
      return "THIS ROOM IS FULL. TRY ANOTHER ONE OR CREATE YOUR OWN.";
    case ShutdownReason::ServerFull:
      return "THE ONLINE SERVER IS FULL. TRY AGAIN IN A FEW MINUTES.";
    case ShutdownReason::TooManyConnections:
      return "TOO MANY GAMES FROM YOUR NETWORK ARE ONLINE AT ONCE. CLOSE ONE AND TRY AGAIN.";
    case ShutdownReason::TooManyRooms:
      return "YOUR NETWORK HAS OPENED AS MANY ROOMS AS IT MAY. JOIN ONE FROM THE LIST OR TRY AGAIN LATER.";
    // Both mean that no usable connection came about, so they share one text.
    case ShutdownReason::ConnectionTimeout:
    case ShutdownReason::ConnectionRefused:
      return "THE ONLINE SERVER DOES NOT ANSWER. CHECK YOUR CONNECTION AND TRY AGAIN.";
    case ShutdownReason::IncompatibleVersion:
      return "THE ONLINE SERVER RUNS ANOTHER VERSION OF THE GAME.";
    // Every reason without a text of its own ends here, so a new reason still produces a message.
    default:
      return "THE ROOM COULD NOT BE JOINED. TRY AGAIN.";
  }
}

bool IsRefusalForALimit(engine::net::ShutdownReason reason) {
  using engine::net::ShutdownReason;
  // GameIsFull is not among them: it concerns a single room, and another room may still take the
  // player.
  return reason == ShutdownReason::ServerFull || reason == ShutdownReason::TooManyConnections ||
         reason == ShutdownReason::TooManyRooms;
}

// ---- ride manager ---------------------------------------------------------------------------------------------

bool RodeZuzovRideManager::IsInitialized() { return State().isInitialized; }
Player* RodeZuzovRideManager::localPlayerInstance() { return State().localPlayerInstance.get(); }
void RodeZuzovRideManager::SetInitialized(bool value) { State().isInitialized = value; }

void RodeZuzovRideManager::CreateBasePlayer() {
  engine::net::NetworkRunner& runner = NetworkSessionLauncher::Instance().LocalRunner();
  engine::net::NetworkObject* object = runner.Spawn(MultiplayerResources::Instance().basePlayer);
  Player* player = nullptr;
  if (object) {
    // Spawn returns the network object, not the Player on it, so the Player is found by comparing
    // each one's object with the spawned one.
    for (Player* p : engine::FindObjectsOfType<Player>(true)) {
      if (p->Object() == object) player = p;
    }
  }
  // Written even when the spawn failed or no Player matched, so a reference from an earlier ride
  // is replaced by none.
  State().localPlayerInstance = player;
}

void RodeZuzovRideManager::Initialize() {
  CreateBasePlayer();
  SetInitialized(true);
}

// ---- network lifecycle ----------------------------------------------------------------------------------------

RodeZuzovNetworkLifecycle& RodeZuzovNetworkLifecycle::Instance() {
  return engine::Instance<RodeZuzovNetworkLifecycle>();
}

void RodeZuzovNetworkLifecycle::Awake() {
  NetworkSessionLauncher::Instance().LocalRunner().AddCallbacks(*this, *this);
  engine::DontDestroyOnLoad(gameObject());
}

void RodeZuzovNetworkLifecycle::OnDestroy() {
  // Looks the holder up without creating one. During teardown it may be gone already, and then
  // there is no runner left to unregister from.
  if (NetworkSessionLauncher* holder = NetworkSessionLauncher::FindInstance()) {
    holder->LocalRunner().RemoveCallbacks(*this);
  }
}

void RodeZuzovNetworkLifecycle::Launch(engine::net::StartGameArgs args, OnConnected onConnectedToServer) {
  // Stored before StartGame, so that the callback is in place however early the connection is
  // reported.
  _onConnectedToServer = std::move(onConnectedToServer);
  // The result may arrive after this component has been destroyed. The captured reference then
  // reads as none and the result is dropped.
  engine::Ref<RodeZuzovNetworkLifecycle> self = this;
  NetworkSessionLauncher::Instance().LocalRunner().StartGame(std::move(args),
                                                             [self](const engine::net::StartGameResult& result) {
                                                               if (self) self->OnStartDone(result);
                                                             });
}

void RodeZuzovNetworkLifecycle::OnStartDone(const engine::net::StartGameResult& result) {
  // Once connected, a failed result is ignored here, so a ride that has already begun gets no
  // start alert; its end is handled by OnShutdown.
  if (result.ok || _connected) return;
  engine::Log::Error("Failed to Start: {}", engine::net::ToString(result.shutdownReason));
  // The online loading screen waits for a ride that will not come: say why and go back to the garage.
  platform::NativeAlerts::Show({"ONLINE", StartFailureText(result.shutdownReason), {{"OK", nullptr}}});
  OnlineGame::Rides().ReturnToGarage();
}

void RodeZuzovNetworkLifecycle::OnConnectedToServer(engine::net::NetworkRunner& runner) {
  // Set before the mode is looked at, so a connection in any mode keeps OnStartDone from reporting
  // a failed start.
  _connected = true;
  engine::Log::Info("Connected to server");
  // In other modes the stored callback does not run, so no player is spawned and no driving
  // session begins from here.
  if (runner.Mode() != engine::net::GameMode::Shared) return;
  engine::Log::Info("Shared Mode");
  if (_onConnectedToServer) _onConnectedToServer(runner);
}

void RodeZuzovNetworkLifecycle::OnPlayerLeft(engine::net::NetworkRunner&, engine::net::PlayerRef player) {
  engine::Log::Info("Player left:{} ID", player.playerId);
  // The loop below can reach this same object again if it is still spawned, so TriggerDespawn has
  // to tolerate a second call.
  if (Player* found = PlayerManager::Get(player)) found->TriggerDespawn();
  // A player whose car copy is still being built is not registered yet, and a peer may have spawned more player
  // objects than its one: every object of the leaver goes.
  for (Player* spawned : engine::FindObjectsOfType<Player>(true)) {
    // The spawn test comes first because playerID is set at spawn; before that it holds its
    // initial 0, which is not an owner.
    if (spawned->IsSpawned() && spawned->playerID() == player.playerId) spawned->TriggerDespawn();
  }
}

void RodeZuzovNetworkLifecycle::OnShutdown(engine::net::NetworkRunner&, engine::net::ShutdownReason) {
  // Clearing the registry also drops its listeners, so the players list hears nothing of this
  // shutdown.
  PlayerManager::ResetPlayerManager();
  RodeZuzovRideManager::SetInitialized(false);
  // Destroying the object leads to OnDestroy, which takes this component off the runner's
  // callbacks. The test avoids destroying it a second time.
  if (!destroyed()) {
    engine::Log::Info("{} Destroyed", gameObject().name());
    engine::Destroy(gameObject());
  }
}

// ---- ride launcher --------------------------------------------------------------------------------------------

float RodeZuzovRideLauncher::SessionDuration() {
  const float seconds = RemoteConfiguration::TempGameBalanceSettings::Instance().multiplayerRodeZuzovDurationTime;
  // Only exactly 0 selects the default: 0 gives 600 s, while 300 stays 300.
  return seconds == 0 ? kDefaultSessionSeconds : seconds;
}

void RodeZuzovRideLauncher::Initialize(engine::net::StartGameArgs& args) {
  VehiclePhysicsSceneManager::SetBehavior(0);
  RodeZuzovNetworkLifecycle::Instance().Launch(args, &RodeZuzovRideLauncher::OnConnectedToServer);
}

void RodeZuzovRideLauncher::OnConnectedToServer(engine::net::NetworkRunner& runner) {
  // The player object is spawned before the ride starts, and the flag is set even if that spawn
  // gave no player. Code that sees the ride initialised must still check localPlayerInstance for
  // none.
  RodeZuzovRideManager::CreateBasePlayer();
  RodeZuzovRideManager::SetInitialized(true);
  const MultiplayerLocation* location =
      MultiplayerMaps::Instance().GetLocationInfo(OnlineGame::Rides().TargetMultiplayerLocationId());
  OnlineRideStart start;
  // The session starts the car where its player spawned it: its own place beside the others.
  start.spawnData =
      MultiplayerSessionLaunchingData::Instance().GetSpawnStorage(location).ForPlayer(runner.LocalPlayer().playerId);
  start.sessionSeconds = SessionDuration();
  // Leaving the ride comes back through OnExit, which shuts the network session down.
  start.onExit = &RodeZuzovRideLauncher::OnExit;
  OnlineGame::Rides().StartFreeDriftSession(std::move(start));
}

void RodeZuzovRideLauncher::OnExit() {
  // After a lost connection the holder has gone already; leaving must not make a new runner just to end it.
  if (NetworkSessionLauncher* holder = NetworkSessionLauncher::FindInstance()) holder->Shutdown();
}

void SessionLauncher::LaunchRodeZuzovRide(engine::net::StartGameArgs args, const std::string& sceneGUID) {
  OnlineGame::Rides().LaunchRide(sceneGUID, std::move(args));
}

}  // namespace Multiplayer
