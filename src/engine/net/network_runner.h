#pragma once
/// The client side of online play: one connection to a relay, one lobby visit and at most one session in shared
/// mode. It lists a custom lobby's sessions, starts or joins a named session, spawns and despawns networked objects,
/// carries their state blocks, keeps a fixed 30 Hz network tick on the session's shared clock and reports what
/// happens to registered receivers.
///
/// Nothing here blocks: the owner calls Update once per frame on the main thread, and every callback, event and
/// completion happens inside Update or inside the call that caused it, on that thread. After Shutdown a runner is
/// spent; the next visit makes a new one.
#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/net/endpoint.h"
#include "engine/net/network_object.h"
#include "engine/net/protocol.h"

namespace engine::net {

class Transport;

enum class GameMode { Shared };

/// One entry of a lobby's session list.
struct SessionInfo {
  std::string name;
  int playerCount = 0;
  int maxPlayers = 0;
  SessionProperties properties;
  /// The property's value, or nullptr when the session has none of that name.
  const std::string* Property(std::string_view key) const;
};

struct StartGameArgs {
  GameMode gameMode = GameMode::Shared;
  std::string sessionName;
  SessionProperties sessionProperties;  // used only when the session is new
  std::string customLobbyName;
  int playerCount = kMaxPlayersPerSession;  // at most kMaxPlayersPerSession
};

/// The outcome of a lobby join or a session start.
struct StartGameResult {
  bool ok = false;
  ShutdownReason shutdownReason = ShutdownReason::Ok;
};

/// An operation under way; done once its result is in. Poll it from a routine (WaitUntil) or pass a callback.
class NetworkTask {
 public:
  bool IsDone() const { return _done; }
  const StartGameResult& Result() const { return _result; }

 private:
  friend class NetworkRunner;
  bool _done = false;
  StartGameResult _result;
  std::function<void(const StartGameResult&)> _onDone;
};
using NetworkTaskHandle = std::shared_ptr<const NetworkTask>;

/// What the runner tells its receivers; every method is optional.
class INetworkRunnerCallbacks {
 public:
  virtual ~INetworkRunnerCallbacks() = default;
  /// The session has been joined: its players and objects are known; spawn your own now.
  virtual void OnConnectedToServer(NetworkRunner& /*runner*/) {}
  virtual void OnConnectFailed(NetworkRunner& /*runner*/, ShutdownReason /*reason*/) {}
  virtual void OnDisconnectedFromServer(NetworkRunner& /*runner*/, ShutdownReason /*reason*/) {}
  virtual void OnPlayerJoined(NetworkRunner& /*runner*/, PlayerRef /*player*/) {}
  virtual void OnPlayerLeft(NetworkRunner& /*runner*/, PlayerRef /*player*/) {}
  virtual void OnSessionListUpdated(NetworkRunner& /*runner*/, const std::vector<SessionInfo>& /*sessions*/) {}
  virtual void OnShutdown(NetworkRunner& /*runner*/, ShutdownReason /*reason*/) {}
};

/// Builds and tears down the scene side of networked objects from their template ids.
class INetworkObjectProvider {
 public:
  virtual ~INetworkObjectProvider() = default;
  /// A networked object now exists on this client: build it from its template and run its spawned steps. On the
  /// owner this runs before the spawn is sent, so what the spawned steps write to the spawn block goes with it.
  virtual void OnSpawned(NetworkRunner& runner, NetworkObject& object) = 0;
  /// The object is going: run its despawned steps. Its blocks are still readable here.
  virtual void OnDespawned(NetworkRunner& runner, NetworkObject& object) = 0;
};

class NetworkRunner {
 public:
  /// `relayAddress` is "HOST:PORT".
  explicit NetworkRunner(std::string relayAddress);
  ~NetworkRunner();
  NetworkRunner(const NetworkRunner&) = delete;
  NetworkRunner& operator=(const NetworkRunner&) = delete;

  // ---- receivers ----
  /// Receivers are called in the order they were added. With an owner, the registration ends with it.
  void AddCallbacks(INetworkRunnerCallbacks& receiver);
  void AddCallbacks(INetworkRunnerCallbacks& receiver, const Object& owner);
  void RemoveCallbacks(INetworkRunnerCallbacks& receiver);
  void SetObjectProvider(INetworkObjectProvider* provider);
  /// Raised once per network tick with the tick number, before that tick's state goes out.
  Event<std::int64_t> networkTick;

  // ---- lobby and session ----
  /// Connects if needed and joins the named lobby; the session list then arrives with every change.
  NetworkTaskHandle JoinSessionLobby(std::string lobbyName, std::function<void(const StartGameResult&)> onDone = {});
  /// Connects if needed and joins the named session of the lobby, creating it when it does not exist. A failed
  /// start shuts the runner down with the reason.
  NetworkTaskHandle StartGame(StartGameArgs args, std::function<void(const StartGameResult&)> onDone = {});
  /// Leaves everything; objects are despawned on this client and receivers hear OnShutdown with `reason`.
  void Shutdown(ShutdownReason reason = ShutdownReason::Ok);

  /// Sends, receives and runs due network ticks. Call once per frame.
  void Update();

  /// In a session, with its snapshot received.
  bool IsRunning() const { return _phase == Phase::InSession && _snapshotPending == 0; }
  bool IsShutDown() const { return _phase == Phase::ShutDown; }
  GameMode Mode() const { return GameMode::Shared; }
  const SessionInfo& Session() const { return _session; }
  const std::vector<SessionInfo>& SessionList() const { return _sessionList; }
  PlayerRef LocalPlayer() const { return {_localPlayer}; }
  PlayerRef MasterPlayer() const { return {_masterPlayer}; }
  bool IsMasterClient() const { return IsRunning() && _localPlayer == _masterPlayer; }
  /// Players of the session, oldest first.
  std::vector<PlayerRef> ActivePlayers() const;

  // ---- clock ----
  static constexpr int kTickRate = net::kTickRate;
  static constexpr double kDeltaTime = 1.0 / kTickRate;
  /// The last network tick run on this client.
  std::int64_t Tick() const { return _localTick; }
  /// Seconds of the session's shared clock, the same on every client (within the link's jitter); never goes back.
  double SimulationTime() const;

  // ---- objects ----
  /// Spawns an object with this client as its owner and state authority. The provider's OnSpawned (and before it
  /// `onBeforeSpawned`) may write the spawn block; then the spawn is sent. Nothing when not in a session or when
  /// this client already owns as many objects as allowed.
  NetworkObject* Spawn(std::string templateId, const std::function<void(NetworkObject&)>& onBeforeSpawned = {});
  /// Only the state authority may despawn; false otherwise.
  bool Despawn(NetworkObject& object);
  void RequestStateAuthority(NetworkObject& object);
  /// The object of that id on this client, if any.
  NetworkObject* FindObject(ObjectId id) const;
  std::vector<NetworkObject*> Objects() const;

 private:
  enum class Phase { Idle, Resolving, Connecting, Connected, InSession, ShutDown };
  struct Receiver {
    INetworkRunnerCallbacks* receiver;
    std::shared_ptr<Object::Handle> owner;  // null: no owner
    bool hasOwner;
  };
  using Clock = std::chrono::steady_clock;

  void BeginConnect();
  void ConnectTo(const Address& address);
  void OnConnected();
  void OnTransportLost(ShutdownReason reason);
  void Receive(std::span<const std::uint8_t> bytes);
  void Handle(const LobbyJoined& m);
  void Handle(const net::SessionList& m);
  void Handle(const SessionJoined& m);
  void FinishJoin();
  void Handle(const Refused& m);
  void Handle(const PlayerJoined& m);
  void Handle(const PlayerLeft& m);
  void Handle(const ObjectSpawned& m);
  void Handle(const ObjectDespawned& m);
  void Handle(const AuthorityChanged& m);
  void Handle(const net::Tick& m);
  void SendPendingRequests();
  template <class M>
  void SendReliable(const M& message);
  void ObserveClock(double relayTime);
  void RunTicks();
  void ObserveArrival(double slackSeconds);
  void SendOwnStates();
  NetworkObject& AddObject(const ObjectSnapshot& snapshot);
  void RemoveObject(ObjectId id);
  /// Finishes the task held in `slot` and empties the slot.
  void Complete(std::shared_ptr<NetworkTask>& slot, StartGameResult result);
  static void Finish(NetworkTask& task, StartGameResult result);
  template <class F>
  void ForEachReceiver(F&& f);
  double LocalSeconds() const;

  std::string _relayAddress;
  std::unique_ptr<Transport> _transport;
  std::uint32_t _peer = 0;
  Phase _phase = Phase::Idle;
  std::future<std::optional<Address>> _resolving;

  std::vector<Receiver> _receivers;
  INetworkObjectProvider* _provider = nullptr;

  std::optional<std::string> _lobbyRequest;
  std::optional<StartGameArgs> _startRequest;
  bool _startSent = false;
  std::shared_ptr<NetworkTask> _lobbyTask;
  std::shared_ptr<NetworkTask> _startTask;

  std::vector<SessionInfo> _sessionList;
  SessionInfo _session;
  PlayerId _localPlayer = kNoPlayer;
  PlayerId _masterPlayer = kNoPlayer;
  std::vector<PlayerId> _players;
  std::uint16_t _snapshotPending = 0;  // objects of the join snapshot still to come

  std::map<ObjectId, std::unique_ptr<NetworkObject>> _objects;
  std::vector<std::unique_ptr<NetworkObject>> _despawned;  // freed at the end of Update, after any callbacks
  std::uint16_t _nextSerial = 0;

  Clock::time_point _epoch = Clock::now();
  double _clockOffset = 0;  // relay session time minus local seconds
  bool _clockKnown = false;
  mutable double _lastSimulationTime = 0;
  double _connectStartedAt = 0;  // local seconds
  double _lastUpdateAt = 0;      // local seconds
  double _updateInterval = 0;    // smoothed seconds between Updates, at most one tick
  double _tickLead = 0;          // seconds of session time by which local ticks run ahead of the relay's
  std::int64_t _localTick = 0;
  std::int64_t _lastRelayTick = -1;
  Bytes _scratch;
};

}  // namespace engine::net
