// Peers that do not play by the rules: one that spawns sixteen player objects and leaves, and a master client that
// never cleans up after a leaver. Neither may leave a car behind on the others.
#include <gtest/gtest.h>

#include <chrono>

#include "online/players/player_manager.h"
#include "online/session/rode_zuzov_ride_launcher.h"
#include "online/session/rode_zuzov_ride_manager.h"
#include "online_fixture.h"
#include "relay/raw_client.h"

namespace online_testing {
namespace {

using relay_testing::RawClient;

int CarsInScene() { return static_cast<int>(engine::FindObjectsOfType<VehiclePhysics>(true).size()); }

class HostilePeers : public OnlineWorld {
 protected:
  /// A hand-driven client in session `session`, made when it is missing.
  std::unique_ptr<RawClient> Join(const std::string& session) {
    auto client = std::make_unique<RawClient>(relay.server->port());
    EXPECT_TRUE(Pump([&] {
      client->Pump();
      return client->connected;
    }));
    client->Send(engine::net::StartSession{
        GameArgsCreator::GetCustomLobbyName(), session, {{"map", "harbour"}, {"roomName", "Rogue"}}, 8});
    EXPECT_TRUE(Pump([&] {
      client->Pump();
      return client->Last<engine::net::SessionJoined>() != nullptr;
    }));
    raw.push_back(client.get());
    return client;
  }

  /// Spawns every player object a client may have, each with a valid player block and a state no car can follow.
  void SpawnSixteenPlayers(RawClient& client) {
    const engine::net::PlayerId player = client.Last<engine::net::SessionJoined>()->localPlayer;
    const PlayerNetworkedState block = Published("Sixteen", "pipit");
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&block);
    for (std::uint16_t serial = 1; serial <= engine::net::kMaxObjectsPerPlayer; ++serial) {
      client.Send(engine::net::SpawnObject{engine::net::MakeObjectId(player, serial), "BasePlayer",
                                           engine::net::Bytes(bytes, bytes + sizeof block),
                                           engine::net::Bytes(16, 0xFF)});
    }
  }

  void JoinRide(const std::string& session) {
    engine::net::StartGameArgs args = JoinArgs(session);
    RodeZuzovRideLauncher::Initialize(args);
    ASSERT_TRUE(Pump([] { return RodeZuzovRideManager::IsInitialized(); }));
  }

  /// Pumps the hand-driven clients along with the game.
  bool PumpAll(const std::function<bool()>& done, double seconds) {
    return Pump(done, seconds, [this](double) {
      for (RawClient* c : raw) c->Pump();
    });
  }

  /// Seconds from now until only the driven car is left, or -1 past `limit`.
  double SecondsUntilOnlyOurCar(double limit) {
    const auto began = std::chrono::steady_clock::now();
    if (!PumpAll([] { return CarsInScene() == 1; }, limit)) return -1;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    RecordProperty("seconds_until_the_leavers_cars_went", std::to_string(seconds));
    return seconds;
  }

  std::vector<RawClient*> raw;
};

TEST_F(HostilePeers, SixteenPlayerObjectsOfOnePeerMakeOneCarThatStaysPutAndGoesWithItsPeer) {
  engine::net::StartGameArgs args = GameArgsCreator::Create("Mine", "harbour");
  RodeZuzovRideLauncher::Initialize(args);
  ASSERT_TRUE(Pump([] { return RodeZuzovRideManager::IsInitialized(); }));
  auto sixteen = Join(args.sessionName);
  SpawnSixteenPlayers(*sixteen);
  ASSERT_TRUE(PumpAll([&] { return Players().size() == 17; }, 5)) << "ours and its sixteen objects";
  ASSERT_TRUE(PumpAll([] { return PlayerManager::allPlayers().size() == 2; }, 5));
  PumpAll([] { return false; }, 1.5);
  EXPECT_EQ(cars->built.size(), 1U) << "one car for the peer";
  EXPECT_EQ(PlayerManager::allPlayers().size(), 2U) << "and one row";
  EXPECT_EQ(CarsInScene(), 2);

  // Its states never say where it is: the copy stays where it was spawned instead of flying to the origin.
  Player* copyOwner = nullptr;
  for (const auto& p : PlayerManager::allPlayers()) {
    if (p && !p->HasStateAuthority()) copyOwner = p.get();
  }
  ASSERT_NE(copyOwner, nullptr);
  const engine::Vector3 at = copyOwner->currentCarEntityReader.gameObject->transform().position();
  const engine::Vector3 spawned = cars->built[0].position;
  EXPECT_LT(glm::distance(glm::vec2(at.x, at.z), glm::vec2(spawned.x, spawned.z)), 0.5F)
      << "at " << at.x << ", " << at.z << "; spawned at " << spawned.x << ", " << spawned.z;

  sixteen->Leave();
  const double gone = SecondsUntilOnlyOurCar(5);
  EXPECT_GE(gone, 0) << "the copy stayed";
  EXPECT_LE(gone, 3);
  EXPECT_TRUE(PumpAll([&] { return Players().size() == 1; }, 3)) << "all sixteen objects went";
  EXPECT_EQ(PlayerManager::allPlayers().size(), 1U);
  rides->starts.back().onExit();
  PumpFor(0.1);
}

TEST_F(HostilePeers, AMasterThatNeverCleansUpStillLosesNoCarToALeaver) {
  auto master = Join("Rogue");  // the session's first player, and so its master; it never despawns anything
  RemotePeer ann(relay.address(), Published("Ann", "kestrel"));
  peers.push_back(&ann);
  auto started = ann.Start("Rogue");
  ASSERT_TRUE(PumpAll([&] { return started->IsDone(); }, 5));
  ASSERT_TRUE(started->Result().ok);
  ann.SpawnPlayer();
  auto sixteen = Join("Rogue");
  SpawnSixteenPlayers(*sixteen);
  JoinRide("Rogue");
  ASSERT_TRUE(PumpAll([] { return PlayerManager::allPlayers().size() == 3; }, 5)) << "ours, Ann's and one more";
  EXPECT_EQ(CarsInScene(), 3);

  ann.runner.Shutdown();
  peers.clear();
  sixteen->Leave();
  const double gone = SecondsUntilOnlyOurCar(5);
  EXPECT_GE(gone, 0) << "the leavers' cars stayed";
  EXPECT_LE(gone, 3);
  EXPECT_TRUE(PumpAll([&] { return Players().size() == 1; }, 1));
  EXPECT_EQ(PlayerManager::allPlayers().size(), 1U);
  rides->starts.back().onExit();
  PumpFor(0.1);
}

}  // namespace
}  // namespace online_testing
