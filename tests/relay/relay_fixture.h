/*
 * Lets a test drive real network clients against a real relay in one process. The relay loops on a
 * background thread, while the clients' runners are moved along by the test itself through
 * PumpUntil or PumpFor. TestClient is its runner's callback receiver and object provider at once:
 * it stores what it is told in public fields that the test's conditions read, and publishes a
 * state record for its objects at each network tick, so other clients' copies can be checked
 * against it.
 */
#pragma once
// A relay on its own thread and clients that record what their runner tells them, all on loopback.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/network_runner.h"
#include "relay/relay_server.h"

namespace relay_testing {

using namespace engine::net;

/// What each test client publishes as its car state.
struct TestState {
  // The writer's own player id, which a reader can compare with the owner given by the object's
  // id.
  std::int32_t player = 0;
  // 0 in the record written at spawn, the network tick in later ones, so a reader can tell fresh
  // state from the first.
  std::int32_t tick = 0;
  float time = 0;
  float speed = 0;
};

class RelayThread {
 public:
  explicit RelayThread(relay::RelaySettings settings = {}) {
    // Port 0 takes any free port, so tests do not collide. If listening fails, `server` stays null
    // and no thread starts; address() needs a server.
    server = relay::RelayServer::Listen({"127.0.0.1", 0}, settings);
    if (server) thread = std::thread([s = server.get()] { s->Run(); });
  }
  ~RelayThread() {
    // Run must be told to stop before the join, or the join would wait on it. Joining here also
    // matters because destroying a thread that is still joinable ends the program.
    if (server) server->Stop();
    if (thread.joinable()) thread.join();
  }
  std::string address() const { return "127.0.0.1:" + std::to_string(server->port()); }

  std::unique_ptr<relay::RelayServer> server;
  std::thread thread;
};

class TestClient : public INetworkRunnerCallbacks, public INetworkObjectProvider {
 public:
  // The runner is given this object's address, so a client must stay where it was built; a list of
  // clients holds pointers to them.
  TestClient(const std::string& address, std::string nickname) : runner(address), name(std::move(nickname)) {
    runner.AddCallbacks(*this);
    runner.SetObjectProvider(this);
    runner.networkTick.Add(_life, [this](std::int64_t tick) { OnTick(tick); });
  }

  NetworkTaskHandle Start(const std::string& lobby, const std::string& session, SessionProperties props = {}) {
    StartGameArgs args;
    args.customLobbyName = lobby;
    args.sessionName = session;
    args.sessionProperties = std::move(props);
    return runner.StartGame(args);
  }

  /// Spawns this client's player, whose spawned step writes its name into the spawn block.
  NetworkObject* SpawnPlayer() {
    own = runner.Spawn("basePlayer");
    return own.get();
  }

  // The whole spawn block is the name, without a terminator, just as OnSpawned writes it.
  std::string NameOf(const NetworkObject& o) const {
    return std::string(reinterpret_cast<const char*>(o.SpawnBlock().data()), o.SpawnBlock().size());
  }

  /// The objects of this client owned by others.
  std::vector<NetworkObject*> Remote() const {
    std::vector<NetworkObject*> out;
    for (NetworkObject* o : runner.Objects()) {
      // Goes by the owner in the id, not by who holds authority now, so an object taken over from
      // a player who left still counts as that player's.
      if (OwnerOfObjectId(o->Id()) != runner.LocalPlayer().playerId) out.push_back(o);
    }
    return out;
  }

  // INetworkRunnerCallbacks
  void OnConnectedToServer(NetworkRunner& r) override {
    connected = true;
    // Counted inside the callback, so a test can tell what had arrived before it; -1 means it has
    // not been called.
    objectsAtConnect = static_cast<int>(r.Objects().size());
  }
  void OnPlayerJoined(NetworkRunner&, PlayerRef p) override { joined.push_back(p.playerId); }
  void OnPlayerLeft(NetworkRunner&, PlayerRef p) override { left.push_back(p.playerId); }
  void OnSessionListUpdated(NetworkRunner&, const std::vector<SessionInfo>& list) override {
    sessions = list;
    ++listUpdates;
  }
  void OnShutdown(NetworkRunner&, ShutdownReason reason) override { shutdown = reason; }
  void OnDisconnectedFromServer(NetworkRunner&, ShutdownReason reason) override { disconnected = reason; }

  // INetworkObjectProvider
  void OnSpawned(NetworkRunner&, NetworkObject& o) override {
    spawned.push_back(o.Id());
    // Runs for other players' objects as well, and those are not this client's to write.
    if (o.HasStateAuthority()) {
      o.WriteSpawnBlock({reinterpret_cast<const std::uint8_t*>(name.data()), name.size()});
      o.WriteStateRecord(TestState{runner.LocalPlayer().playerId, 0, 0, 0});
    }
  }
  void OnDespawned(NetworkRunner&, NetworkObject& o) override { despawned.push_back(o.Id()); }

  void OnTick(std::int64_t tick) {
    ++ticks;
    // Ticks are counted even while publishing is switched off.
    if (!publish) return;
    for (NetworkObject* o : runner.Objects()) {
      // Covers objects whose authority was taken over, not just the client's own spawn.
      if (o->HasStateAuthority()) {
        o->WriteStateRecord(TestState{runner.LocalPlayer().playerId, static_cast<std::int32_t>(tick),
                                      static_cast<float>(runner.SimulationTime()), 1});
      }
    }
  }

  engine::Lifetime _life;
  NetworkRunner runner;
  std::string name;
  engine::Ref<NetworkObject> own;
  bool publish = true;
  bool connected = false;
  int objectsAtConnect = -1;
  int listUpdates = 0;
  int ticks = 0;
  std::vector<SessionInfo> sessions;
  std::vector<PlayerId> joined;
  std::vector<PlayerId> left;
  std::vector<ObjectId> spawned;
  std::vector<ObjectId> despawned;
  std::optional<ShutdownReason> shutdown;
  std::optional<ShutdownReason> disconnected;
};

/// Updates every client once a millisecond until `done` holds or `seconds` pass; true when it held.
inline bool PumpUntil(const std::vector<TestClient*>& clients, const std::function<bool()>& done, double seconds = 5) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < until) {
    for (TestClient* c : clients) c->runner.Update();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // One last look, so a condition that came true during the final sleep still counts. `done` can
  // therefore run once more after the time is up.
  return done();
}

// With an empty list this is a plain wait, which gives the relay's thread time to work.
inline void PumpFor(const std::vector<TestClient*>& clients, double seconds) {
  PumpUntil(
      clients, [] { return false; }, seconds);
}

}  // namespace relay_testing
