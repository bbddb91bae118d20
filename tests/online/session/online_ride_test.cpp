#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "app_services/remote_config/balance_settings.h"
#include "online/players/player_manager.h"
#include "online/session/rode_zuzov_ride_launcher.h"
#include "online/session/rode_zuzov_ride_manager.h"
#include "online_fixture.h"
#include "platform/alerts/native_alert.h"

namespace online_testing {
namespace {

Player* RemotePlayer() {
  for (const auto& p : PlayerManager::allPlayers()) {
    if (p && !p->HasStateAuthority()) return p.get();
  }
  return nullptr;
}

/// What a copy does in each physics step, set against the records its following was given: the largest step, the
/// largest distance between two successive records, and how far it ever got ahead of the newest record along +x.
class StepSampler : public engine::Component {
 public:
  engine::Ref<CarEntityInputControl> following;
  float largestStep = 0;
  float largestRecordGap = 0;
  float largestLead = -1e9F;
  int count = 0;

 protected:
  void FixedUpdate() override {
    const engine::Vector3 now = transform().position();
    const Networked_VehicleInputData record = following->VehicleInputData();
    if (count++ > 0) {
      largestStep = std::max(largestStep, glm::distance(now, _last));
      if (record.updateTime != _lastRecord.updateTime) {
        const engine::Vector3 newest = record.correctPlayerPos;
        const engine::Vector3 previous = _lastRecord.correctPlayerPos;
        largestRecordGap = std::max(largestRecordGap, glm::distance(newest, previous));
      }
      largestLead = std::max(largestLead, now.x - record.correctPlayerPos.x);
    }
    _last = now;
    _lastRecord = record;
  }

 private:
  engine::Vector3 _last{0};
  Networked_VehicleInputData _lastRecord;
};

int CarsInScene() { return static_cast<int>(engine::FindObjectsOfType<VehiclePhysics>(true).size()); }

TEST_F(OnlineWorld, ARideConnectsPublishesBuildsFollowsAndSurvivesItsPeerLeaving) {
  RemotePeer ann(relay.address(), Published("<color=red>Ann", "kestrel"));
  peers.push_back(&ann);
  auto started = ann.Start("S", {{"map", "harbour"}, {"roomName", "Yard"}});
  ASSERT_TRUE(Pump([&] { return started->IsDone(); }));
  ASSERT_TRUE(started->Result().ok);
  ann.SpawnPlayer();

  engine::net::StartGameArgs args = JoinArgs("S");
  RodeZuzovRideLauncher::Initialize(args);
  EXPECT_FALSE(RodeZuzovRideManager::IsInitialized()) << "the loading screen waits for the connection";
  ASSERT_TRUE(Pump([] { return RodeZuzovRideManager::IsInitialized(); }));

  // The local player: published, moved to its place beside Ann's on the spawn point, registered at once.
  ASSERT_EQ(rides->starts.size(), 1U);
  EXPECT_EQ(rides->starts[0].sessionSeconds, 600);
  EXPECT_NEAR(glm::distance(rides->starts[0].spawnData.position, SessionSpawn()), 3.4F, 1e-3F);
  EXPECT_EQ(cars->relocations, 1);
  ASSERT_NE(RodeZuzovRideManager::localPlayerInstance(), nullptr);
  EXPECT_EQ(RodeZuzovRideManager::localPlayerInstance()->PlayerName().ToString(), "none") << "no personal data here";

  // The remote player: a copy of its car built from what it published, then registered.
  ASSERT_TRUE(Pump([] { return PlayerManager::allPlayers().size() == 2; }));
  ASSERT_EQ(cars->built.size(), 1U);
  EXPECT_EQ(cars->built[0].car->ID(), "kestrel");
  EXPECT_EQ(cars->built[0].dataset.savableCarVisualConfig.bodyPaintID, "Midnight Blue");
  EXPECT_EQ(cars->built[0].dataset.savableCarVisualConfig.frontVisualWheelsEntityID, "wheel-mesh");
  EXPECT_EQ(cars->built[0].dataset.replaceableCarPhysicsConfig.rearCamberAngle, -2);
  Player* remote = RemotePlayer();
  ASSERT_NE(remote, nullptr);
  EXPECT_EQ(remote->PlayerName().ToString(), "<color=red>Ann");
  EXPECT_EQ(remote->currentCarEntityReader.carEntity->ID(), "kestrel");
  EXPECT_GE(cars->shadowsSwitchedOff, 2) << "shadows go on every car of the session";

  // What the peer sees of us.
  ASSERT_TRUE(Pump([&] { return ann.Remote().size() == 1; }));
  PlayerNetworkedState ours;
  ASSERT_TRUE(ann.Remote()[0]->ReadSpawnRecord(ours));
  EXPECT_EQ(ours.PlayerName.ToString(), "none");
  EXPECT_EQ(ours.CurrentCarEntityID.ToString(), cars->driven->carEntity->ID());
  EXPECT_EQ(CarEntityDataConvertor::ConvertToLocal(ours.CarTuningDataset), cars->drivenDataset);

  // The copy follows the peer's car smoothly: no jumps between physics steps, and close behind its published pose.
  // Following runs once a physics step, so that is where a jump would show; a frame may hold several steps when
  // the machine is busy, and their sum is no jump.
  engine::GameObject* copy = remote->currentCarEntityReader.gameObject.get();
  ASSERT_NE(copy, nullptr);
  PumpFor(0.5);
  auto& steps = copy->AddComponent<StepSampler>();
  steps.following = remote->gameObject().GetComponent<CarEntityInputControl>();
  PumpFor(1.5);
  ASSERT_GT(steps.count, 40) << "1.5 s is 75 physics steps";
  // A step closes at most the gap to the newest record: what is left of the last one and the newest's own advance.
  // How far apart records arrive depends on how busy the machine is; a step beyond that is a jump of our making.
  EXPECT_GT(steps.largestRecordGap, 0.1F) << "the peer drives on";
  EXPECT_LE(steps.largestStep, 2 * steps.largestRecordGap + 0.02F)
      << "records at most " << steps.largestRecordGap << " m apart";
  EXPECT_LT(steps.largestLead, 0.05F) << "the copy never runs ahead of what was published";
  EXPECT_NEAR(copy->transform().position().x, ann.last.correctPlayerPos.x, 1.5F);
  EXPECT_FLOAT_EQ(remote->currentVehicle->inputs.SteerInput(), 0.25F);

  // Our own car is never moved from a record.
  const engine::Vector3 ownBefore = cars->driven->gameObject->transform().position();
  PumpFor(0.2);
  EXPECT_LT(glm::distance(cars->driven->gameObject->transform().position(), ownBefore), 1.0F);

  // The peer leaves: we are the master now, take its object's authority and despawn it.
  int changes = 0;
  PlayerManager::OnPayersListChanged().Add([&changes] { ++changes; });
  ann.runner.Shutdown();
  ASSERT_TRUE(Pump([] { return PlayerManager::allPlayers().size() == 1; }));
  EXPECT_EQ(changes, 1);
  PumpFor(0.1);
  EXPECT_EQ(CarsInScene(), 1) << "the copy went with its player";

  // Leaving the ride shuts the session down; the driven car stays for the garage.
  rides->starts[0].onExit();
  PumpFor(0.1);
  EXPECT_FALSE(RodeZuzovRideManager::IsInitialized());
  EXPECT_TRUE(PlayerManager::allPlayers().empty());
  EXPECT_EQ(NetworkSessionLauncher::FindInstance(), nullptr);
  EXPECT_TRUE(cars->driven->IsAlive());
  EXPECT_TRUE(Players().empty());
  rides->starts[0].onExit();  // twice, or after a lost connection: nothing to end, and no runner made for it
  EXPECT_EQ(NetworkSessionLauncher::FindInstance(), nullptr);

  // A second ride in the same run: a fresh runner, and the loading screen waits again.
  RemotePeer bo(relay.address(), Published("Bo", "bruiser"));
  peers = {&bo};
  auto second = bo.Start("S2", {{"map", "harbour"}, {"roomName", "Two"}});
  ASSERT_TRUE(Pump([&] { return second->IsDone(); }));
  bo.SpawnPlayer();
  engine::net::StartGameArgs again = JoinArgs("S2");
  RodeZuzovRideLauncher::Initialize(again);
  EXPECT_FALSE(RodeZuzovRideManager::IsInitialized());
  ASSERT_TRUE(Pump([] { return RodeZuzovRideManager::IsInitialized(); }));
  ASSERT_TRUE(Pump([] { return PlayerManager::allPlayers().size() == 2; }));
  EXPECT_EQ(RemotePlayer()->currentCarEntityReader.carEntity->ID(), "bruiser");
  rides->starts.back().onExit();
  PumpFor(0.1);
}

TEST_F(OnlineWorld, ALateJoinerSeesUsAndAPlayerWhoLeavesDuringItsBuildLeavesNothing) {
  engine::net::StartGameArgs args = GameArgsCreator::Create("Mine", "harbour");
  RodeZuzovRideLauncher::Initialize(args);
  ASSERT_TRUE(Pump([] { return RodeZuzovRideManager::IsInitialized(); }));
  PumpFor(0.3);

  cars->settleFrames = 90;  // 1.5 s of settling for the copy
  RemotePeer late(relay.address(), Published("Late", "long-nose-gt"));
  peers.push_back(&late);
  auto joined = late.Start(args.sessionName);
  ASSERT_TRUE(Pump([&] { return joined->IsDone(); }));
  ASSERT_TRUE(joined->Result().ok);
  ASSERT_EQ(late.Remote().size(), 1U) << "our player is there when the late joiner connects";
  Networked_VehicleInputData state;
  EXPECT_TRUE(late.Remote()[0]->ReadStateRecord(state)) << "with its current state";
  EXPECT_NEAR(state.correctPlayerPos.x, SessionSpawn().x, 1);

  late.SpawnPlayer();
  ASSERT_TRUE(Pump([&] { return !cars->pending.empty(); }));
  late.runner.Shutdown();
  ASSERT_TRUE(Pump([&] { return Players().size() == 1; }));
  ASSERT_TRUE(Pump([&] { return cars->pending.empty(); }));
  PumpFor(0.1);
  EXPECT_EQ(PlayerManager::allPlayers().size(), 1U) << "the late copy was never registered";
  EXPECT_EQ(CarsInScene(), 1) << "and it did not stay behind";
  rides->starts.back().onExit();
  PumpFor(0.1);
}

// Eight others fill a room between the moment its card was tapped and the moment the game asks the relay to join:
// the ninth player is refused, told why and taken back to the garage, and the room goes on without a gap.
TEST_F(OnlineWorld, ANinthPlayerIsRefusedTheFullRoomAndGoesBackToTheGarage) {
  std::vector<platform::NativeAlert> alerts;
  platform::NativeAlerts::SetPresenter([&alerts](const platform::NativeAlert& a) { alerts.push_back(a); });
  std::vector<std::unique_ptr<RemotePeer>> eight;
  for (int i = 0; i < engine::net::kMaxPlayersPerSession; ++i) {
    eight.push_back(std::make_unique<RemotePeer>(relay.address(), Published("Peer " + std::to_string(i), "pipit")));
    peers.push_back(eight.back().get());
    auto joined = eight.back()->Start("Full", {{"map", "harbour"}, {"roomName", "Full"}});
    ASSERT_TRUE(Pump([&] { return joined->IsDone(); })) << "peer " << i;
    ASSERT_TRUE(joined->Result().ok) << "peer " << i << " is one of the eight";
    eight.back()->SpawnPlayer();
  }

  engine::net::StartGameArgs args = JoinArgs("Full");
  RodeZuzovRideLauncher::Initialize(args);
  ASSERT_TRUE(Pump([&] { return rides->returnsToGarage == 1; }));
  EXPECT_FALSE(RodeZuzovRideManager::IsInitialized());
  ASSERT_EQ(alerts.size(), 1U);
  EXPECT_EQ(alerts[0].message, "THIS ROOM IS FULL. TRY ANOTHER ONE OR CREATE YOUR OWN.");
  EXPECT_TRUE(rides->starts.empty()) << "no ride screen for a ride that never began";
  EXPECT_EQ(CarsInScene(), 1) << "no copies of the eight were built";
  for (auto& peer : eight) EXPECT_TRUE(peer->runner.IsRunning()) << "the eight stay in their room";
  platform::NativeAlerts::SetPresenter(nullptr);
}

// A room that could not be opened or a connection the relay turned away says why: the room was not full.
TEST_F(OnlineWorld, APlayerTurnedAwayForTheirNetworksShareIsToldThatNotThatTheRoomIsFull) {
  const relay::RelaySettings limits;
  struct Case {
    const char* name;
    std::size_t others;  // other copies on this computer, each with a room of its own or only in the lobby
    bool othersOpenRooms;
    const char* message;
  };
  const Case cases[] = {
      {"rooms", limits.maxSessionsPerAddress, true,
       "YOUR NETWORK HAS OPENED AS MANY ROOMS AS IT MAY. JOIN ONE FROM THE LIST OR TRY AGAIN LATER."},
      {"connections", limits.maxClientsPerAddress, false,
       "TOO MANY GAMES FROM YOUR NETWORK ARE ONLINE AT ONCE. CLOSE ONE AND TRY AGAIN."},
  };
  std::vector<platform::NativeAlert> alerts;
  platform::NativeAlerts::SetPresenter([&alerts](const platform::NativeAlert& a) { alerts.push_back(a); });
  for (const Case& c : cases) {
    alerts.clear();
    rides->returnsToGarage = 0;
    std::vector<std::unique_ptr<RemotePeer>> others;
    for (std::size_t i = 0; i < c.others; ++i) {
      others.push_back(std::make_unique<RemotePeer>(relay.address(), Published("Other", "pipit")));
      peers.push_back(others.back().get());
      auto done = c.othersOpenRooms ? others.back()->Start("Room " + std::to_string(i))
                                    : others.back()->runner.JoinSessionLobby(GameArgsCreator::GetCustomLobbyName());
      ASSERT_TRUE(Pump([&] { return done->IsDone(); })) << c.name << " " << i;
      ASSERT_TRUE(done->Result().ok) << c.name << " " << i;
    }

    engine::net::StartGameArgs args = GameArgsCreator::Create("Mine", "harbour");
    RodeZuzovRideLauncher::Initialize(args);
    ASSERT_TRUE(Pump([&] { return rides->returnsToGarage == 1; })) << c.name;
    ASSERT_EQ(alerts.size(), 1U) << c.name;
    EXPECT_EQ(alerts[0].message, c.message) << c.name;
    EXPECT_FALSE(RodeZuzovRideManager::IsInitialized()) << c.name;

    peers.clear();
    for (auto& other : others) other->runner.Shutdown();
    ASSERT_TRUE(Pump([&] { return relay.server->stats().clients == 0; })) << c.name;
  }
  platform::NativeAlerts::SetPresenter(nullptr);
}

// A peer's car state is only numbers it sent: huge ones, finite as they are, leave its copy a car that finds its
// way back once the peer sends sane ones again, and never push the player's own car.
TEST_F(OnlineWorld, ACopyFollowingHugeNumbersComesBackOnceTheyStopAndNeverPushesTheOwnCar) {
  RemotePeer ann(relay.address(), Published("Ann", "kestrel"));
  ASSERT_TRUE(JoinPeersRoom(ann));
  engine::GameObject* copy = RemotePlayer()->currentCarEntityReader.gameObject.get();
  ASSERT_NE(copy, nullptr);
  const engine::Vector3 ownAt = cars->driven->gameObject->transform().position();

  struct Case {
    const char* name;
    std::function<void(Networked_VehicleInputData&)> tamper;
  };
  const Case cases[] = {
      {"far away", [](Networked_VehicleInputData& s) { s.correctPlayerPos = engine::Vector3(3e38F, -3e38F, 3e38F); }},
      {"a huge rotation",
       [](Networked_VehicleInputData& s) { s.correctPlayerRot = engine::Quaternion(3e38F, 3e38F, 3e38F, 3e38F); }},
      {"a zero rotation", [](Networked_VehicleInputData& s) { s.correctPlayerRot = engine::Quaternion(0, 0, 0, 0); }},
      {"a clock far ahead", [](Networked_VehicleInputData& s) { s.updateTime = 3e38F; }},
      {"all of it",
       [](Networked_VehicleInputData& s) {
         s.correctPlayerPos = engine::Vector3(3e38F);
         s.correctPlayerRot = engine::Quaternion(3e38F, -3e38F, 3e38F, -3e38F);
         s.rigidVelocity = engine::Vector3(3e38F);
         s.updateTime = 3e38F;
         s.currentGear = 1 << 30;
         s.direction = -(1 << 30);
         s.throttleInput = 3e38F;
         s.steerInput = -3e38F;
       }},
  };
  for (const Case& c : cases) {
    ann.tamper = c.tamper;
    PumpFor(1);
    ann.tamper = nullptr;
    auto home = [&] {
      const engine::Vector3 at = copy->transform().position();
      const engine::Quaternion r = copy->transform().rotation();
      const float length = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
      return std::isfinite(at.x) && glm::distance(at, static_cast<engine::Vector3>(ann.last.correctPlayerPos)) < 2 &&
             std::abs(length - 1) < 1e-3F;
    };
    EXPECT_TRUE(Pump(home, 8)) << c.name << ": the copy stands at " << copy->transform().position().x << " "
                               << copy->transform().position().y << " " << copy->transform().position().z;
    EXPECT_LT(glm::distance(cars->driven->gameObject->transform().position(), ownAt), 0.5F) << c.name;
  }
  rides->starts.back().onExit();
  PumpFor(0.1);
}

TEST(OnlineSpawn, TheEightPlayersOfARoomStartApartFacingTheSpawnsWayAndLaterIdsReuseFreedPlaces) {
  SpawnData spawn;
  spawn.position = {100, 2, -40};
  spawn.rotation = engine::Quaternion(0.7071068F, 0, 0.7071068F, 0);  // a quarter turn: facing +x
  std::vector<engine::Vector3> places;
  for (int id = 1; id <= engine::net::kMaxPlayersPerSession; ++id) {
    const SpawnData place = spawn.ForPlayer(id);
    EXPECT_EQ(place.rotation, spawn.rotation) << id;
    EXPECT_NEAR(place.position.y, spawn.position.y, 1e-4F) << id;
    EXPECT_LE(place.position.x, spawn.position.x + 1e-3F) << id << " starts ahead of the spawn";
    for (const engine::Vector3& other : places) EXPECT_GE(glm::distance(place.position, other), 3.3F) << id;
    places.push_back(place.position);
  }
  EXPECT_EQ(places[0], spawn.position) << "the first player starts on the spawn itself";
  EXPECT_EQ(spawn.ForPlayer(9).position, places[0]);
  EXPECT_EQ(spawn.ForPlayer(0).position, places[0]) << "no player id yet";
}

TEST_F(OnlineWorld, SessionLengthIsTheBalancesOrTenMinutesForZero) {
  auto& balance = RemoteConfiguration::TempGameBalanceSettings::Instance();
  for (const auto& [authored, expected] : std::vector<std::pair<float, float>>{{0, 600}, {300, 300}, {-5, -5}}) {
    balance.multiplayerRodeZuzovDurationTime = authored;
    EXPECT_EQ(RodeZuzovRideLauncher::SessionDuration(), expected) << authored;
  }
}

TEST_F(OnlineWorld, HoldersAreFoundOrMadeAndEveryShutdownEndsOne) {
  engine::GameObject& a = engine::CreateGameObject("A");
  a.AddComponent<NetworkSessionLauncher>();
  engine::GameObject& b = engine::CreateGameObject("B");
  b.AddComponent<NetworkSessionLauncher>();
  NetworkSessionLauncher& found = NetworkSessionLauncher::Instance();
  EXPECT_EQ(&found.gameObject(), &a) << "the first one found stays";
  PumpFor(0.05);
  EXPECT_EQ(engine::FindObjectsOfType<NetworkSessionLauncher>(true).size(), 1U);

  found.Shutdown();
  PumpFor(0.05);
  EXPECT_EQ(NetworkSessionLauncher::FindInstance(), nullptr);
  EXPECT_FALSE(NetworkSessionLauncher::Instance().LocalRunner().IsShutDown()) << "a fresh holder, a fresh runner";
}

}  // namespace
}  // namespace online_testing
