#pragma once
// An online ride on loopback: a relay on its own thread, the game under test with stand-ins for the car instancer
// and the ride launcher, and remote peers that speak to the relay as other copies of the game do.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "cars/model/car_entities_holder.h"
#include "engine/net/network_runner.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "online/network/game_args_creator.h"
#include "online/network/multiplayer_content.h"
#include "online/network/network_session_launcher.h"
#include "online/players/car_entity_input_control.h"
#include "online/players/online_game.h"
#include "online/players/player.h"
#include "online/players/player_manager.h"
#include "online/records/car_entity_data_convertor.h"
#include "online/session/rode_zuzov_ride_launcher.h"
#include "relay/relay_fixture.h"
#include "support/test_app.h"
#include "vehicle_physics/car_rig.h"

namespace online_testing {

using namespace Multiplayer;
using engine::net::NetworkObject;
using engine::net::NetworkRunner;

inline constexpr const char* kCarTemplate = "OnlineTestCar";

/// Where the content starts every player of a harbour session (the location the tests ride on).
inline engine::Vector3 SessionSpawn() {
  for (const auto& [location, spawn] : MultiplayerSessionLaunchingData::Instance().data) {
    if (location == "harbour") return spawn.position;
  }
  ADD_FAILURE() << "the content has no online spawn for the harbour";
  return {};
}

/// The car instancer as online play sees it, over plain rigs: a copy is ready `settleFrames` frames after it is
/// asked for.
class FakeCars : public IOnlineCars {
 public:
  struct Build {
    const Car::Management::CarEntity* car;
    Car::Management::SavableCarTuningDataset dataset;
    engine::Vector3 position;
    engine::Quaternion rotation;
    int framesLeft;
    std::function<void(OnlineCar)> onComplete;
  };

  std::optional<OnlineCar> driven;
  Car::Management::SavableCarTuningDataset drivenDataset;
  int settleFrames = 20;
  std::vector<Build> pending;
  std::vector<Build> built;
  int relocations = 0;
  int shadowsSwitchedOff = 0;

  static OnlineCar Spawn(const Car::Management::CarEntity& car, engine::Vector3 position, engine::Quaternion rotation) {
    engine::GameObject& go = engine::Templates::Instantiate(kCarTemplate, position, rotation);
    go.SetName(car.ID());
    return {&go, go.GetComponent<VehiclePhysics>(), &car};
  }

  std::optional<OnlineCar> DrivenCar() override {
    if (driven && !driven->IsAlive()) return std::nullopt;
    return driven;
  }
  Car::Management::SavableCarTuningDataset GetSavableCarTuningDataset(const OnlineCar&) override {
    return drivenDataset;
  }
  void Relocate(const OnlineCar& car, engine::Vector3 position, engine::Quaternion rotation) override {
    ++relocations;
    car.gameObject->transform().SetPositionAndRotation(position, rotation);
  }
  void CreateInstanceWithLayering(const Car::Management::CarEntity& car,
                                  const Car::Management::SavableCarTuningDataset& dataset, engine::Vector3 position,
                                  engine::Quaternion rotation, int, int,
                                  std::function<void(OnlineCar)> onComplete) override {
    pending.push_back({&car, dataset, position, rotation, settleFrames, std::move(onComplete)});
  }
  void DisableShadows(engine::GameObject&) override { ++shadowsSwitchedOff; }

  /// Once a frame: finishes the copies whose settling is over.
  void Tick() {
    std::vector<Build> due;
    for (auto it = pending.begin(); it != pending.end();) {
      if (--it->framesLeft <= 0) {
        due.push_back(std::move(*it));
        it = pending.erase(it);
      } else {
        ++it;
      }
    }
    for (Build& b : due) {
      OnlineCar copy = Spawn(*b.car, b.position, b.rotation);
      built.push_back(b);
      b.onComplete(copy);
    }
  }
};

class FakeRides : public IOnlineRides {
 public:
  std::string location = "harbour";
  std::vector<std::pair<std::string, engine::net::StartGameArgs>> launches;
  std::vector<OnlineRideStart> starts;
  int returnsToGarage = 0;

  std::string TargetMultiplayerLocationId() override { return location; }
  void LaunchRide(const std::string& locationId, engine::net::StartGameArgs args) override {
    launches.emplace_back(locationId, std::move(args));
  }
  void StartFreeDriftSession(OnlineRideStart start) override { starts.push_back(std::move(start)); }
  void ReturnToGarage() override { ++returnsToGarage; }
};

/// Another copy of the game in a session: it spawns its player with its published block and then drives along +x
/// at `speed`, publishing its car state every network tick.
class RemotePeer : public engine::net::INetworkRunnerCallbacks, public engine::net::INetworkObjectProvider {
 public:
  RemotePeer(const std::string& address, PlayerNetworkedState published) : runner(address), block(published) {
    runner.AddCallbacks(*this);
    runner.SetObjectProvider(this);
    runner.networkTick.Add(_life, [this](std::int64_t) { Publish(); });
  }

  engine::net::NetworkTaskHandle Start(const std::string& session, engine::net::SessionProperties properties = {},
                                       int playerCount = engine::net::kMaxPlayersPerSession) {
    engine::net::StartGameArgs args;
    args.sessionName = session;
    args.customLobbyName = GameArgsCreator::GetCustomLobbyName();
    args.sessionProperties = std::move(properties);
    args.playerCount = playerCount;
    return runner.StartGame(args);
  }
  void SpawnPlayer() { own = runner.Spawn("BasePlayer"); }
  std::vector<NetworkObject*> Remote() const {
    std::vector<NetworkObject*> out;
    for (NetworkObject* o : runner.Objects()) {
      if (!o->HasStateAuthority()) out.push_back(o);
    }
    return out;
  }

  void OnConnectedToServer(NetworkRunner&) override { connected = true; }
  void OnSpawned(NetworkRunner&, NetworkObject& o) override {
    if (o.HasStateAuthority()) o.WriteSpawnRecord(block);
  }
  void OnDespawned(NetworkRunner&, NetworkObject&) override {}

  void Publish() {
    if (!own || !own->HasStateAuthority()) return;
    Networked_VehicleInputData state;
    const double t = runner.SimulationTime();
    if (startTime < 0) startTime = t;
    state.throttleInput = 0.8F;
    state.steerInput = 0.25F;
    state.currentGear = 2;
    state.direction = 1;
    state.correctPlayerPos = origin + engine::Vector3(static_cast<float>((t - startTime) * speed), 0, 0);
    state.updateTime = static_cast<float>(t);
    if (tamper) tamper(state);
    last = state;
    own->WriteStateRecord(state);
  }

  engine::Lifetime _life;
  NetworkRunner runner;
  PlayerNetworkedState block;
  engine::Ref<NetworkObject> own;
  engine::Vector3 origin = SessionSpawn();
  double speed = 8;  // m/s
  double startTime = -1;
  Networked_VehicleInputData last;
  /// A hostile peer's hand on each record before it goes out.
  std::function<void(Networked_VehicleInputData&)> tamper;
  bool connected = false;
};

class OnlineWorld : public ::testing::Test {
 protected:
  OnlineWorld() {
    engine::ApplicationOptions options = testing_support::TestOptions(_dir.path());
    options.config.Set("relay", relay.address());
    app = std::make_unique<engine::Application>(options);
    engine::PhysicsWorld::Current();
    engine::GameObject& ground = engine::CreateGameObject("Ground");
    ground.AddComponent<engine::BoxCollider>(engine::Vector3(0, -0.5F, 0), engine::Vector3(400, 1, 400));
    ground.transform().SetPosition(SessionSpawn() * engine::Vector3(1, 0, 1));
    engine::DontDestroyOnLoad(ground);

    CarRigOptions rig;
    rig.withEngineSound = false;
    CarRig::Register(kCarTemplate, rig);
    RegisterBasePlayer();

    auto ownedCars = std::make_unique<FakeCars>();
    cars = ownedCars.get();
    OnlineGame::SetCars(std::move(ownedCars));
    auto ownedRides = std::make_unique<FakeRides>();
    rides = ownedRides.get();
    OnlineGame::SetRides(std::move(ownedRides));

    const auto& catalogue = Car::Management::CarEntitiesHolder::Instance();
    cars->driven = FakeCars::Spawn(catalogue.GetDefaultCarEntity(), {0, 0.6F, 0}, engine::Quaternion(1, 0, 0, 0));
    engine::DontDestroyOnLoad(*cars->driven->gameObject);
    cars->drivenDataset.savableCarVisualConfig.bodyPaintID = "Track Red";
    cars->drivenDataset.replaceableCarPhysicsConfig.frontSpring = 51000;
  }
  ~OnlineWorld() override { app.reset(); }

  static void RegisterBasePlayer() {
    engine::Templates::Register({"BasePlayer", [](engine::GameObject& root) {
                                   root.AddComponent<NetworkedObject>();
                                   root.AddComponent<Player>();
                                   root.AddComponent<CarEntityInputControl>();
                                 }});
    NetworkSessionLauncher::AllowNetworkedTemplate("BasePlayer");
  }

  static PlayerNetworkedState Published(const std::string& name, const std::string& carId) {
    PlayerNetworkedState s;
    s.PlayerName = name;
    s.CurrentCarEntityID = carId;
    Car::Management::SavableCarTuningDataset tuning;
    tuning.savableCarVisualConfig.bodyPaintID = "Midnight Blue";
    tuning.savableCarVisualConfig.frontVisualWheelsEntityID = "wheel-mesh";
    tuning.replaceableCarPhysicsConfig.rearCamberAngle = -2;
    s.CarTuningDataset = CarEntityDataConvertor::ConvertToNetworked(tuning);
    return s;
  }

  static engine::net::StartGameArgs JoinArgs(const std::string& session) {
    engine::net::StartGameArgs args;
    args.sessionName = session;
    args.customLobbyName = GameArgsCreator::GetCustomLobbyName();
    return args;
  }

  /// `peer` opens the room "S" on the harbour with its player in it, and this game's ride joins it; true once both
  /// players are registered.
  bool JoinPeersRoom(RemotePeer& peer) {
    peers.push_back(&peer);
    auto started = peer.Start("S", {{"map", "harbour"}, {"roomName", "Yard"}});
    if (!Pump([&] { return started->IsDone(); })) return false;
    peer.SpawnPlayer();
    engine::net::StartGameArgs args = JoinArgs("S");
    RodeZuzovRideLauncher::Initialize(args);
    return Pump([] { return PlayerManager::allPlayers().size() == 2; });
  }

  /// Runs the game at up to 60 frames a second, each frame as long as the real time since the last one, as the
  /// game's own loop does: the network clock is real, so game time must keep pace with it however the machine is
  /// loaded. The peers are updated too, until `done` holds or `seconds` pass. `each` runs after every frame and is
  /// given that frame's length in seconds.
  bool Pump(const std::function<bool()>& done, double seconds = 5,
            const std::function<void(double frameSeconds)>& each = nullptr) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto last = start;
    while (Clock::now() - start < std::chrono::duration<double>(seconds)) {
      if (done()) return true;
      for (RemotePeer* p : peers) p->runner.Update();
      const auto now = Clock::now();
      const double frameSeconds = std::chrono::duration<double>(now - last).count();
      last = now;
      app->RunFrame(frameSeconds);
      cars->Tick();
      if (each) each(frameSeconds);
      std::this_thread::sleep_until(now + std::chrono::microseconds(16667));
    }
    return done();
  }
  void PumpFor(double seconds) {
    Pump([] { return false; }, seconds);
  }

  std::vector<Player*> Players() const { return engine::FindObjectsOfType<Player>(true); }

  relay_testing::RelayThread relay;
  testing_support::TempDir _dir;
  std::unique_ptr<engine::Application> app;
  FakeCars* cars = nullptr;
  FakeRides* rides = nullptr;
  std::vector<RemotePeer*> peers;
};

}  // namespace online_testing
