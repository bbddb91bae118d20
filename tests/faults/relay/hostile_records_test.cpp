// Hostile records inside the real game's online ride: peers whose published player (car id, nickname, tuning) and
// car states are random bytes join the room the game rides in, drive, and leave. The ride must go on, each copy must
// come back to its owner's pose once the states are sane again and go with its owner, and the player's own car must
// never be pushed. Under ctest a few peers come; ZARVO_FAULTS_FULL=1 sends many.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "faults/full_run.h"
#include "online/players/player_manager.h"
#include "online/session/rode_zuzov_ride_launcher.h"
#include "online/session/rode_zuzov_ride_manager.h"
#include "online_fixture.h"

namespace online_testing {
namespace {

template <class T>
void FillRandomly(T& record, std::mt19937& rng) {
  unsigned char bytes[sizeof(T)];
  for (auto& b : bytes) b = static_cast<unsigned char>(rng());
  std::memcpy(&record, bytes, sizeof(T));
}

int CarsInScene() { return static_cast<int>(engine::FindObjectsOfType<VehiclePhysics>(true).size()); }

TEST_F(OnlineWorld, PeersWhoseRecordsAreNoiseNeitherEndTheRideNorBreakItsCars) {
  // The game opens the room, so that it is the master who takes away what a leaving peer leaves behind.
  engine::net::StartGameArgs args = GameArgsCreator::Create("Mine", "harbour");
  RodeZuzovRideLauncher::Initialize(args);
  ASSERT_TRUE(Pump([] { return RodeZuzovRideManager::IsInitialized(); }));
  std::mt19937 rng(20270102);
  const int peers = faults::FullRun() ? 60 : 2;
  int broken = 0;
  for (int i = 0; i < peers; ++i) {
    const engine::Vector3 ownAt = cars->driven->gameObject->transform().position();
    PlayerNetworkedState block;
    FillRandomly(block, rng);
    if (i % 3 == 0) block.CurrentCarEntityID = "kestrel";  // a known car, so that its tuning is what is random
    RemotePeer hostile(relay.address(), block);
    this->peers.push_back(&hostile);
    hostile.tamper = [&rng](Networked_VehicleInputData& s) { FillRandomly(s, rng); };
    auto joined = hostile.Start(args.sessionName);
    ASSERT_TRUE(Pump([&] { return joined->IsDone(); })) << i;
    ASSERT_TRUE(joined->Result().ok) << i;
    hostile.SpawnPlayer();
    const bool built = Pump([] { return PlayerManager::allPlayers().size() == 2; });
    PumpFor(0.5);
    hostile.tamper = nullptr;

    engine::GameObject* copy = nullptr;
    for (const auto& p : PlayerManager::allPlayers()) {
      if (p && p->playerID() == hostile.runner.LocalPlayer().playerId)
        copy = p->currentCarEntityReader.gameObject.get();
    }
    const bool home = built && copy && Pump([&] {
                        const engine::Vector3 at = copy->transform().position();
                        return std::isfinite(at.x) &&
                               glm::distance(at, static_cast<engine::Vector3>(hostile.last.correctPlayerPos)) < 2;
                      });
    hostile.runner.Shutdown();
    this->peers.pop_back();
    const bool gone = Pump([] { return PlayerManager::allPlayers().size() == 1 && CarsInScene() == 1; });
    const bool rideOn = RodeZuzovRideManager::IsInitialized();
    // The test's own car idles forward by a few centimetres a visit; a shove would be more.
    const bool ownStill = glm::distance(cars->driven->gameObject->transform().position(), ownAt) < 0.5F;
    if (!built || !home || !gone || !rideOn || !ownStill) {
      ++broken;
      ADD_FAILURE() << "peer " << i << ": built " << built << ", home " << home << ", gone " << gone << ", ride on "
                    << rideOn << ", own car still " << ownStill;
    }
  }
  std::printf("figure faults.relay.variants %d\n", peers);  // each peer a variant, each checked
  std::printf("figure faults.relay.game_hostile_peers %d\n", peers);
  std::printf("figure faults.relay.game_broken %d\n", broken);
  rides->starts.back().onExit();
  PumpFor(0.1);
}

}  // namespace
}  // namespace online_testing
