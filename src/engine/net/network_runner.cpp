/*
 * Keeps one client's connection to the relay, the session it joins and the objects in it. Requests
 * made before the connection is up wait in _lobbyRequest and _startRequest until the phase reaches
 * Connected. Update drives the rest: it picks up a finished name lookup, hands packets to the
 * Handle overloads, then runs the due ticks and sends the states they wrote. No tick runs until
 * the objects announced by SessionJoined have arrived. Callbacks run in the middle of these steps
 * and may end the session, so the phase is tested again after many of them. Shutdown is final: a
 * runner that reached ShutDown does not connect again.
 */
#include "engine/net/network_runner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/net/transport.h"

namespace engine::net {

namespace {

// The session clock follows the relay's ticks; a sample this far off is a jump (a stall, a new session), not drift.
constexpr double kClockSnapSeconds = 0.5;
// The share of the difference taken from one sample: an offset 0.1 s off moves by 0.005 s.
constexpr double kClockFollowRate = 0.05;
// After a long stall, catch up by running at most this many ticks in one Update.
constexpr std::int64_t kMaxTicksPerUpdate = 4;
// A local tick runs this much before its state has to reach the relay for the relay's tick of the same moment.
// How far ahead of the relay's tick a client runs its own: its states should reach the relay this much before the
// relay sends them on. The client learns how early they arrive from the relay and steers its lead by it.
constexpr double kTickMarginSeconds = 0.003;
// The share of the arrival error corrected per report: states 10 ms too late raise the lead by 2
// ms.
constexpr double kLeadFollowRate = 0.2;
constexpr double kMaxTickLeadSeconds = 1.0;
// The weight of the newest interval in the running average of the time between Updates.
constexpr double kIntervalFollowRate = 0.1;
// A relay that has not answered a connect by then is not there. (The library alone would keep trying.)
constexpr double kConnectTimeoutSeconds = 5.0;

}  // namespace

// The result points into `properties` and lasts only as long as that entry; null when the key is
// absent.
const std::string* SessionInfo::Property(std::string_view key) const {
  for (const auto& [k, v] : properties) {
    if (k == key) return &v;
  }
  return nullptr;
}

NetworkRunner::NetworkRunner(std::string relayAddress) : _relayAddress(std::move(relayAddress)) {}

NetworkRunner::~NetworkRunner() {
  // No receivers are called from here: they may be half destroyed themselves.
  if (_transport && (_phase == Phase::Connected || _phase == Phase::InSession || _phase == Phase::Connecting)) {
    // Idle and Resolving are left out because no peer exists yet in those phases.
    _transport->DropNow(_peer, static_cast<std::uint32_t>(ShutdownReason::Ok));
  }
  // The lookup works on its own copy of the endpoint and touches no member, but destruction can be
  // held up here until it ends.
  if (_resolving.valid()) _resolving.wait();
}

// ---- receivers ------------------------------------------------------------------------------------------------

void NetworkRunner::AddCallbacks(INetworkRunnerCallbacks& receiver) {
  // Without an owner the entry stays until RemoveCallbacks, so the receiver must remove itself
  // before it dies.
  _receivers.push_back({&receiver, nullptr, false});
}

void NetworkRunner::AddCallbacks(INetworkRunnerCallbacks& receiver, const Object& owner) {
  // The owner's handle is kept rather than the owner: once its target is null the receiver is
  // skipped, then erased.
  _receivers.push_back({&receiver, owner.handle(), true});
}

void NetworkRunner::RemoveCallbacks(INetworkRunnerCallbacks& receiver) {
  // Entries are only cleared, not erased: this may be called from inside ForEachReceiver, which
  // sweeps them out after its walk.
  for (auto& r : _receivers) {
    if (r.receiver == &receiver) r.receiver = nullptr;
  }
}

void NetworkRunner::SetObjectProvider(INetworkObjectProvider* provider) { _provider = provider; }

template <class F>
void NetworkRunner::ForEachReceiver(F&& f) {
  // Receivers may add or remove receivers while being called: walk by index and skip the removed.
  const std::size_t count = _receivers.size();
  // A receiver added during the walk is first called in the next one. The second bound is needed
  // because a callback can start a nested walk, whose sweep shortens the list.
  for (std::size_t i = 0; i < count && i < _receivers.size(); ++i) {
    // A copy, since a callback that adds a receiver may reallocate the vector.
    const Receiver r = _receivers[i];
    if (!r.receiver || (r.hasOwner && !r.owner->target)) continue;
    f(*r.receiver);
  }
  std::erase_if(_receivers, [](const Receiver& r) { return !r.receiver || (r.hasOwner && !r.owner->target); });
}

// ---- lobby and session ----------------------------------------------------------------------------------------

NetworkTaskHandle NetworkRunner::JoinSessionLobby(std::string lobbyName,
                                                  std::function<void(const StartGameResult&)> onDone) {
  auto task = std::make_shared<NetworkTask>();
  task->_onDone = std::move(onDone);
  // One lobby request at a time, and none once a start is pending or a session runs. A refusal
  // finishes the task, and so calls onDone, before this method returns.
  if (_phase == Phase::ShutDown || _phase == Phase::InSession || _startRequest || _lobbyTask || lobbyName.empty() ||
      lobbyName.size() > kMaxNameBytes) {
    Finish(*task, {false, _phase == Phase::ShutDown ? ShutdownReason::Error : ShutdownReason::InvalidArguments});
    return task;
  }
  _lobbyRequest = std::move(lobbyName);
  // Stored before connecting: BeginConnect can fail at once and shut the runner down, and Shutdown
  // completes the task it finds in this slot.
  _lobbyTask = task;
  if (_phase == Phase::Idle) BeginConnect();
  if (_phase == Phase::Connected) SendPendingRequests();
  return task;
}

NetworkTaskHandle NetworkRunner::StartGame(StartGameArgs args, std::function<void(const StartGameResult&)> onDone) {
  auto task = std::make_shared<NetworkTask>();
  task->_onDone = std::move(onDone);
  const bool validArgs = !args.sessionName.empty() && args.sessionName.size() <= kMaxNameBytes &&
                         args.customLobbyName.size() <= kMaxNameBytes &&
                         args.sessionProperties.size() <= kMaxProperties && args.playerCount >= 1 &&
                         args.playerCount <= kMaxPlayersPerSession &&
                         std::all_of(args.sessionProperties.begin(), args.sessionProperties.end(), [](auto& kv) {
                           return kv.first.size() <= kMaxPropertyKeyBytes && kv.second.size() <= kMaxPropertyValueBytes;
                         });
  // _startRequest stays set until the relay answers or the runner shuts down, so a second start in
  // between is refused. This is tested before the arguments: bad arguments during a session still
  // report AlreadyRunning.
  if (_phase == Phase::ShutDown || _phase == Phase::InSession || _startRequest) {
    Finish(*task, {false, ShutdownReason::AlreadyRunning});
    return task;
  }
  if (!validArgs) {
    Finish(*task, {false, ShutdownReason::InvalidArguments});
    return task;
  }
  _startRequest = std::move(args);
  _startTask = task;
  // While a lookup or connect is already under way neither line acts; OnConnected sends the stored
  // request later.
  if (_phase == Phase::Idle) BeginConnect();
  if (_phase == Phase::Connected) SendPendingRequests();
  return task;
}

void NetworkRunner::Shutdown(ShutdownReason reason) {
  if (_phase == Phase::ShutDown) return;
  const bool wasConnected = _phase == Phase::Connected || _phase == Phase::InSession || _phase == Phase::Connecting;
  // Set before any callback runs, so a Shutdown called from one returns at once and Despawn
  // refuses.
  _phase = Phase::ShutDown;
  // Every object goes on this client, newest last as they were made.
  std::vector<ObjectId> ids;
  // The ids are copied first because RemoveObject erases from the map being walked.
  for (const auto& [id, object] : _objects) ids.push_back(id);
  for (ObjectId id : ids) RemoveObject(id);
  if (_transport && wasConnected) {
    // The relay is told Ok whatever the reason; the tasks and receivers below get the real one.
    _transport->DropNow(_peer, static_cast<std::uint32_t>(ShutdownReason::Ok));
  }
  _lobbyRequest.reset();
  _startRequest.reset();
  // A task completed earlier has left its slot empty, so only requests still waiting fail here.
  Complete(_lobbyTask, {false, reason});
  Complete(_startTask, {false, reason});
  _players.clear();
  _sessionList.clear();
  ForEachReceiver([&](INetworkRunnerCallbacks& r) { r.OnShutdown(*this, reason); });
}

// The slot is emptied before the callback runs, so a new request made from that callback can fill
// it without being cleared afterwards.
void NetworkRunner::Complete(std::shared_ptr<NetworkTask>& slot, StartGameResult result) {
  if (!slot) return;
  std::shared_ptr<NetworkTask> task = std::move(slot);
  slot.reset();
  Finish(*task, result);
}

void NetworkRunner::Finish(NetworkTask& task, StartGameResult result) {
  // Done and result are set first, so the callback already sees a finished task.
  task._done = true;
  task._result = result;
  if (task._onDone) {
    auto onDone = std::move(task._onDone);
    onDone(result);
  }
}

// ---- connection -----------------------------------------------------------------------------------------------

void NetworkRunner::BeginConnect() {
  const std::optional<Endpoint> endpoint = ParseEndpoint(_relayAddress);
  if (!endpoint) {
    Log::Error("Relay address \"{}\" is not HOST:PORT", _relayAddress);
    OnTransportLost(ShutdownReason::InvalidArguments);
    return;
  }
  // A numeric address needs no lookup, so the connect begins within the caller's own StartGame or
  // JoinSessionLobby.
  if (const std::optional<Address> numeric = Transport::ResolveNumeric(*endpoint)) {
    ConnectTo(*numeric);
    return;
  }
  // A name lookup can take a while: it runs beside the frame loop and Update picks it up.
  _phase = Phase::Resolving;
  _resolving = std::async(std::launch::async, [e = *endpoint] { return Transport::Resolve(e); });
}

void NetworkRunner::ConnectTo(const Address& address) {
  _transport = Transport::Open(1);
  // A transport that did not open and a connect that failed both end as an empty peer.
  const std::optional<PeerId> peer = _transport ? _transport->Connect(address, kProtocolVersion) : std::nullopt;
  if (!peer) {
    OnTransportLost(ShutdownReason::Error);
    return;
  }
  _peer = *peer;
  _phase = Phase::Connecting;
  // The time-out counts from here, so the time spent on a name lookup is not part of it.
  _connectStartedAt = LocalSeconds();
}

void NetworkRunner::OnConnected() {
  _phase = Phase::Connected;
  SendPendingRequests();
}

// Receivers hear first how the connection was lost, then OnShutdown. Pending tasks are finished by
// Shutdown, with the same reason. If a receiver calls Shutdown itself, the call below does
// nothing.
void NetworkRunner::OnTransportLost(ShutdownReason reason) {
  if (_phase == Phase::ShutDown) return;
  const bool everConnected = _phase == Phase::Connected || _phase == Phase::InSession;
  if (everConnected) {
    ForEachReceiver([&](INetworkRunnerCallbacks& r) { r.OnDisconnectedFromServer(*this, reason); });
  } else {
    ForEachReceiver([&](INetworkRunnerCallbacks& r) { r.OnConnectFailed(*this, reason); });
  }
  Shutdown(reason);
}

// Callers make sure the phase is Connected or InSession, so _transport is set. _scratch is shared
// with SendOwnStates and holds one message at a time.
template <class M>
void NetworkRunner::SendReliable(const M& message) {
  Encode(message, _scratch);
  _transport->Send(_peer, Channel::Reliable, _scratch);
}

void NetworkRunner::SendPendingRequests() {
  if (_phase != Phase::Connected) return;
  // The lobby request can be dropped once sent, since _lobbyTask still marks it as pending.
  if (_lobbyRequest) {
    SendReliable(JoinLobby{*_lobbyRequest});
    _lobbyRequest.reset();
  }
  // The start request is kept after sending, because it is what blocks a second StartGame;
  // _startSent stops it from going out twice.
  if (_startRequest && !_startSent) {
    StartSession m;
    m.lobby = _startRequest->customLobbyName;
    m.session = _startRequest->sessionName;
    m.properties = _startRequest->sessionProperties;
    m.maxPlayers = static_cast<std::uint8_t>(_startRequest->playerCount);
    SendReliable(m);
    _startSent = true;
  }
  _transport->Flush();
}

void NetworkRunner::Update() {
  if (_phase == Phase::Idle || _phase == Phase::ShutDown) {
    // Frees the objects removed by a Shutdown that was called outside Update.
    _despawned.clear();
    return;
  }
  if (_phase == Phase::Resolving) {
    // A wait of zero only polls, so the frame is not blocked while the lookup runs.
    if (_resolving.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    const std::optional<Address> address = _resolving.get();
    if (!address) {
      Log::Error("Relay address \"{}\" cannot be resolved", _relayAddress);
      OnTransportLost(ShutdownReason::ConnectionRefused);
      return;
    }
    ConnectTo(*address);
    // If the connect failed, ConnectTo has already shut the runner down.
    if (_phase != Phase::Connecting) return;
  }

  const double now = LocalSeconds();
  if (_phase == Phase::Connecting && now - _connectStartedAt > kConnectTimeoutSeconds) {
    OnTransportLost(ShutdownReason::ConnectionTimeout);
    return;
  }
  if (_lastUpdateAt > 0) {
    // The interval is capped at kDeltaTime so that one long stall does not spoil the average.
    // Below the cap, an average of 10 ms and a new interval of 8 ms give 9.8 ms.
    _updateInterval += (std::min(now - _lastUpdateAt, kDeltaTime) - _updateInterval) * kIntervalFollowRate;
  }
  _lastUpdateAt = now;

  _transport->Service(0, [this](const TransportEvent& e) {
    // One Service call can deliver several events; those after a shutdown are dropped.
    if (_phase == Phase::ShutDown) return;
    switch (e.kind) {
      case TransportEvent::Kind::Connected:
        OnConnected();
        break;
      case TransportEvent::Kind::Disconnected: {
        // A refusal before the connection was up (nobody there) reads as ConnectionRefused; afterwards the
        // relay's reason, or a time-out when it just went quiet.
        ShutdownReason reason =
            _phase == Phase::Connecting ? ShutdownReason::ConnectionRefused : ShutdownReason::ConnectionTimeout;
        // A code of 0, or one past the last known reason, keeps the reason chosen above.
        if (e.data != 0 && e.data <= kLastShutdownReason) reason = static_cast<ShutdownReason>(e.data);
        OnTransportLost(reason);
        break;
      }
      case TransportEvent::Kind::Received:
        Receive(e.bytes);
        break;
    }
  });
  // Ticks come before sending, so a state written in a tick leaves in the same Update. Both wait
  // for the whole snapshot.
  if (_phase == Phase::InSession && _snapshotPending == 0) {
    RunTicks();
    SendOwnStates();
  }
  if (_transport && _phase != Phase::ShutDown) _transport->Flush();
  // Removed objects are freed only after this Update's callbacks, so a pointer held across one of
  // them stays valid until here.
  _despawned.clear();
}

void NetworkRunner::Receive(std::span<const std::uint8_t> bytes) {
  auto decoded = DecodeRelayMessage(bytes);
  if (auto* error = std::get_if<DecodeError>(&decoded)) {
    // The relay is the only one who talks to us; if it speaks nonsense the connection is no good.
    Log::Error("Malformed packet from the relay: {}", error->why);
    OnTransportLost(ShutdownReason::MalformedPacket);
    return;
  }
  // The message type picks the Handle overload; a type without one does not compile.
  std::visit([this](const auto& m) { Handle(m); }, std::get<RelayMessage>(decoded));
}

// ---- messages from the relay ----------------------------------------------------------------------------------

void NetworkRunner::Handle(const LobbyJoined&) { Complete(_lobbyTask, {true, ShutdownReason::Ok}); }

void NetworkRunner::Handle(const net::SessionList& m) {
  // The list belongs to the lobby: one that arrives after joining a session is ignored.
  if (_phase != Phase::Connected) return;
  _sessionList.clear();
  for (const SessionSummary& s : m.sessions) {
    _sessionList.push_back({s.name, s.playerCount, s.maxPlayers, s.properties});
  }
  ForEachReceiver([&](INetworkRunnerCallbacks& r) { r.OnSessionListUpdated(*this, _sessionList); });
}

void NetworkRunner::Handle(const SessionJoined& m) {
  // Only a start that was really sent can be answered.
  if (_phase != Phase::Connected || !_startSent) return;
  _phase = Phase::InSession;
  _startRequest.reset();
  _sessionList.clear();
  _session = {m.session.name, m.session.playerCount, m.session.maxPlayers, m.session.properties};
  _localPlayer = m.localPlayer;
  _masterPlayer = m.masterPlayer;
  _players = m.players;
  // Makes ObserveClock take the next sample whole instead of easing toward it.
  _clockKnown = false;
  ObserveClock(m.time);
  _localTick = static_cast<std::int64_t>(m.tick);
  // A first guess that ObserveArrival then corrects: a round trip of 40 ms gives 0.043 s.
  _tickLead = _transport->RoundTripMs(_peer) / 1000.0 + kTickMarginSeconds;
  // Must be set before the snapshot objects arrive: AddObject stamps their states with it, and
  // Tick messages not newer than it are dropped.
  _lastRelayTick = static_cast<std::int64_t>(m.tick);
  // One ObjectSpawned is expected for each; with none to wait for, the join finishes at once.
  _snapshotPending = m.objectCount;
  if (_snapshotPending == 0) FinishJoin();
}

void NetworkRunner::FinishJoin() {
  // A copy, because a callback that shuts the runner down clears _players.
  const std::vector<PlayerId> players = _players;
  for (PlayerId p : players) {
    ForEachReceiver([&](INetworkRunnerCallbacks& r) { r.OnPlayerJoined(*this, {p}); });
  }
  // If a callback ended the session, Shutdown has already completed the start task as failed.
  if (_phase != Phase::InSession) return;
  ForEachReceiver([&](INetworkRunnerCallbacks& r) { r.OnConnectedToServer(*this); });
  Complete(_startTask, {true, ShutdownReason::Ok});
}

void NetworkRunner::Handle(const Refused& m) {
  // Only the reason is read from a refusal, so a start already sent claims it before a waiting
  // lobby join. A refused start shuts the runner down; a refused lobby join leaves it connected,
  // free to ask again.
  if (_startTask && _startSent) {
    Log::Warning("Session start refused: {}", ToString(m.reason));
    _startRequest.reset();
    Complete(_startTask, {false, m.reason});
    Shutdown(m.reason);
  } else if (_lobbyTask) {
    Log::Warning("Lobby join refused: {}", ToString(m.reason));
    Complete(_lobbyTask, {false, m.reason});
  }
}

void NetworkRunner::Handle(const PlayerJoined& m) {
  if (_phase != Phase::InSession) return;
  if (std::find(_players.begin(), _players.end(), m.player) != _players.end()) return;
  _players.push_back(m.player);
  _session.playerCount = static_cast<int>(_players.size());
  ForEachReceiver([&](INetworkRunnerCallbacks& r) { r.OnPlayerJoined(*this, {m.player}); });
}

void NetworkRunner::Handle(const PlayerLeft& m) {
  if (_phase != Phase::InSession) return;
  // Removed before the callbacks, so ActivePlayers no longer lists the player when OnPlayerLeft
  // runs.
  std::erase(_players, m.player);
  _session.playerCount = static_cast<int>(_players.size());
  _masterPlayer = m.masterPlayer;
  ForEachReceiver([&](INetworkRunnerCallbacks& r) { r.OnPlayerLeft(*this, {m.player}); });
}

void NetworkRunner::Handle(const ObjectSpawned& m) {
  if (_phase != Phase::InSession) return;
  // An object already known is not replaced, but its message still counts toward the snapshot
  // below.
  if (!_objects.contains(m.object.objectId)) AddObject(m.object);
  // With an objectCount of 3, the third message finishes the join. The phase is tested again
  // because OnSpawned, called from AddObject, may have shut the runner down.
  if (_snapshotPending > 0 && --_snapshotPending == 0 && _phase == Phase::InSession) FinishJoin();
}

void NetworkRunner::Handle(const ObjectDespawned& m) {
  if (_phase != Phase::InSession) return;
  RemoveObject(m.objectId);
}

void NetworkRunner::Handle(const AuthorityChanged& m) {
  if (_phase != Phase::InSession) return;
  if (NetworkObject* object = FindObject(m.objectId)) {
    object->_authority = {m.authority};
    // A state written before the change is not sent; a new authority has to write again first.
    object->_stateDirty = false;
  }
}

void NetworkRunner::Handle(const net::Tick& m) {
  if (_phase != Phase::InSession) return;
  const auto tick = static_cast<std::int64_t>(m.tick);
  if (tick <= _lastRelayTick) return;  // late: something newer already came
  _lastRelayTick = tick;
  ObserveClock(m.time);
  for (const TickedState& s : m.objects) {
    NetworkObject* object = FindObject(s.objectId);
    if (!object) continue;
    // This client's own copy is the newer one, so the relay's echo must not overwrite it. Only its
    // slack is used, counted in ten-thousandths of a second: 50 is 0.005 s.
    if (object->HasStateAuthority()) {
      ObserveArrival(s.arrivalSlack / 1e4);
      continue;
    }
    object->_state = s.state;
    object->_lastReceivedTick = tick;
  }
}

// ---- clock and ticks ------------------------------------------------------------------------------------------

double NetworkRunner::LocalSeconds() const { return std::chrono::duration<double>(Clock::now() - _epoch).count(); }

void NetworkRunner::ObserveClock(double relayTime) {
  // The tick left the relay half a round trip ago.
  const double latency = _transport ? _transport->RoundTripMs(_peer) / 2000.0 : 0.0;
  // The offset is relay time minus local time. With relay time 100.00, a round trip of 40 ms and
  // local time 12.00, the sample is 88.02.
  const double sample = relayTime + latency - LocalSeconds();
  if (!_clockKnown || std::abs(sample - _clockOffset) > kClockSnapSeconds) {
    _clockOffset = sample;
    _clockKnown = true;
  } else {
    // Eased so that jitter in a single packet hardly shows: from 88.00, a sample of 88.02 gives
    // 88.001.
    _clockOffset += (sample - _clockOffset) * kClockFollowRate;
  }
}

double NetworkRunner::SimulationTime() const {
  if (!_clockKnown) return 0;
  // Time never runs backwards: when a sample lowers the offset, the last value is held until the
  // clock passes it again.
  _lastSimulationTime = std::max(_lastSimulationTime, LocalSeconds() + _clockOffset);
  return _lastSimulationTime;
}

void NetworkRunner::RunTicks() {
  // The tick that should be running now, seen from the lead: at 30 ticks a second, time 10.00 and
  // a lead of 0.05 s give 301.5, so tick 301.
  const auto due = static_cast<std::int64_t>(std::floor((SimulationTime() + _tickLead) * kTickRate));
  // Ticks beyond the limit are skipped, not run later: with _localTick 100 and due 110 it jumps to
  // 106, and 107 to 110 run. Tick numbers given to handlers can therefore have gaps.
  if (due - _localTick > kMaxTicksPerUpdate) _localTick = due - kMaxTicksPerUpdate;
  // A handler may end the session, so the phase is tested before each tick.
  while (_localTick < due && _phase == Phase::InSession) {
    ++_localTick;
    networkTick.Raise(_localTick);
  }
}

void NetworkRunner::ObserveArrival(double slackSeconds) {
  // A tick runs in the first Update after it is due, so its state leaves up to one Update interval late, half a
  // one on average: aim the average half an interval early, and the latest still reaches the relay a margin early.
  const double target = kTickMarginSeconds + _updateInterval / 2;
  // With an Update interval of 16 ms the target is 11 ms; a state that arrived 6 ms early raises
  // the lead by 1 ms. States that arrive too early lower it, down to 0 at the least.
  _tickLead = std::clamp(_tickLead + (target - slackSeconds) * kLeadFollowRate, 0.0, kMaxTickLeadSeconds);
}

void NetworkRunner::SendOwnStates() {
  // A tick handler may have ended the session since Update tested the phase.
  if (_phase != Phase::InSession) return;
  StateUpdate update;
  // All states in the message carry the last tick run, even when several ran in this Update.
  update.tick = static_cast<std::uint32_t>(_localTick);
  for (auto& [id, object] : _objects) {
    if (!object->_stateDirty || !object->HasStateAuthority()) continue;
    // An object is not sent again until its next WriteState.
    object->_stateDirty = false;
    update.objects.push_back({id, object->_state});
  }
  if (update.objects.empty()) return;
  Encode(update, _scratch);
  _transport->Send(_peer, Channel::State, _scratch);
}

// ---- objects --------------------------------------------------------------------------------------------------

std::vector<PlayerRef> NetworkRunner::ActivePlayers() const {
  std::vector<PlayerRef> out;
  for (PlayerId p : _players) out.push_back({p});
  return out;
}

NetworkObject* NetworkRunner::FindObject(ObjectId id) const {
  auto it = _objects.find(id);
  return it == _objects.end() ? nullptr : it->second.get();
}

// The list is a copy, but the runner still owns the objects: a pointer to a despawned one is good
// only until Update frees it.
std::vector<NetworkObject*> NetworkRunner::Objects() const {
  std::vector<NetworkObject*> out;
  for (const auto& [id, object] : _objects) out.push_back(object.get());
  return out;
}

NetworkObject& NetworkRunner::AddObject(const ObjectSnapshot& snapshot) {
  auto owned =
      std::make_unique<NetworkObject>(*this, snapshot.objectId, snapshot.templateId, PlayerRef{snapshot.authority});
  NetworkObject& object = *owned;
  object._spawnBlock = snapshot.spawnBlock;
  object._state = snapshot.state;
  // The spawn is already known to the others, so the spawn block is closed and a later WriteState
  // marks the state for sending.
  object._spawnSent = true;
  // A state that came with the spawn counts as received at the newest relay tick; without one the
  // tick stays -1.
  if (!snapshot.state.empty()) object._lastReceivedTick = _lastRelayTick;
  // Put in the map first, so the provider can find the object by its id during OnSpawned.
  _objects.emplace(snapshot.objectId, std::move(owned));
  if (_provider) _provider->OnSpawned(*this, object);
  return object;
}

void NetworkRunner::RemoveObject(ObjectId id) {
  auto it = _objects.find(id);
  if (it == _objects.end()) return;
  std::unique_ptr<NetworkObject> owned = std::move(it->second);
  // Out of the map before the callback: a second removal from inside OnDespawned finds nothing and
  // returns.
  _objects.erase(it);
  if (_provider) _provider->OnDespawned(*this, *owned);
  // Set after the callback, so OnDespawned can still ask whether this client had the authority.
  owned->_despawned = true;
  owned->Invalidate();
  // Parked rather than destroyed, since callers further up may still hold a reference to it.
  _despawned.push_back(std::move(owned));
}

NetworkObject* NetworkRunner::Spawn(std::string templateId,
                                    const std::function<void(NetworkObject&)>& onBeforeSpawned) {
  if (!IsRunning() || templateId.size() > kMaxNameBytes) return nullptr;
  std::size_t owned = 0;
  // Counted by the player encoded in the id, so objects taken over from others do not use up this
  // limit.
  for (const auto& [id, object] : _objects) owned += OwnerOfObjectId(id) == _localPlayer ? 1 : 0;
  if (owned >= kMaxObjectsPerPlayer) {
    Log::Warning("Spawn of {} refused: this client already owns {} objects", templateId, owned);
    return nullptr;
  }
  ObjectId id = 0;
  // A serial of 0, as after a wrap, is skipped, and so is one whose object still exists.
  do {
    id = MakeObjectId(_localPlayer, ++_nextSerial);
  } while (_nextSerial == 0 || _objects.contains(id));

  auto ownedObject = std::make_unique<NetworkObject>(*this, id, std::move(templateId), PlayerRef{_localPlayer});
  NetworkObject& object = *ownedObject;
  _objects.emplace(id, std::move(ownedObject));
  // Both callbacks run while _spawnSent is false, so what they write to either block travels
  // inside the spawn message.
  if (onBeforeSpawned) onBeforeSpawned(object);
  if (_provider) _provider->OnSpawned(*this, object);
  if (_phase != Phase::InSession || !_objects.contains(id)) return nullptr;  // a callback ended it

  object._spawnSent = true;
  // The message carries the current state, so there is nothing more to send until the next
  // WriteState.
  object._stateDirty = false;
  SendReliable(SpawnObject{id, object._templateId, object._spawnBlock, object._state});
  return &object;
}

bool NetworkRunner::Despawn(NetworkObject& object) {
  // The map test also refuses a despawn made from within the object's own OnDespawned, where it
  // still has its authority.
  if (_phase != Phase::InSession || !object.HasStateAuthority() || !_objects.contains(object.Id())) return false;
  SendReliable(DespawnObject{object.Id()});
  // Removed here without waiting for the relay; an ObjectDespawned for the same id later finds
  // nothing to do.
  RemoveObject(object.Id());
  return true;
}

void NetworkRunner::RequestStateAuthority(NetworkObject& object) {
  // This only asks: the authority changes when AuthorityChanged arrives, so HasStateAuthority
  // stays false until then.
  if (_phase != Phase::InSession || object.HasStateAuthority() || !_objects.contains(object.Id())) return;
  SendReliable(RequestAuthority{object.Id()});
}

}  // namespace engine::net
