/*
 * Runs the relay as a single-threaded loop: Poll waits for transport events, OnEvent turns them
 * into changes to clients, lobbies and sessions, and RunDueTicks then sends what has become due. A
 * packet passes through decoding, the sender's budget and the Handle overload for its type, in
 * that order. Spawns, despawns and membership changes are passed on at once, while object states
 * are stored and wait for the session's next tick. Lobbies hold raw pointers to sessions owned by
 * _sessions, so both must be updated together.
 */
#include "relay/relay_server.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/log.h"

namespace relay {

using namespace engine::net;
using engine::Log;

namespace {

// Lobby lists go out at most this often, however busy the lobby.
constexpr double kSecondsBetweenLists = 0.1;
// A session that fell this far behind (a stopped process, a long stall) skips the missed ticks instead of racing.
constexpr int kMaxTicksBehind = 5;
// Connection slots past the limits, so that a client over one hears why instead of getting no answer. One more
// per address lets the transport take the connection that the relay then turns away.
constexpr std::size_t kSpareSlots = 16;
// How long the master client has to despawn a leaver's objects before the relay removes them for everyone: its
// authority request and despawn take a round trip or two, well inside this.
constexpr double kLeaverCleanupSeconds = 2.0;

}  // namespace

// Null means that the address did not resolve or the transport could not listen; no half-built
// server comes back.
std::unique_ptr<RelayServer> RelayServer::Listen(const Endpoint& endpoint, RelaySettings settings) {
  const std::optional<Address> address = Transport::Resolve(endpoint);
  if (!address) return nullptr;
  auto transport = Transport::Listen(*address, settings.maxClients + kSpareSlots, settings.maxClientsPerAddress + 1);
  if (!transport) return nullptr;
  return std::unique_ptr<RelayServer>(new RelayServer(std::move(transport), settings));
}

// _clients gets its full size here and is never resized, so a Client& stays valid while handlers
// run, even after the slot is reset.
RelayServer::RelayServer(std::unique_ptr<Transport> transport, RelaySettings settings)
    : _transport(std::move(transport)), _settings(settings), _clients(settings.maxClients + kSpareSlots) {
  // Relay seconds count from this moment, on a clock that never goes backwards.
  _start = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

RelayServer::~RelayServer() {
  // Tell everyone at once rather than leaving them to time out.
  for (PeerId peer = 0; peer < _clients.size(); ++peer) {
    if (_clients[peer].connected)
      _transport->DropNow(peer, static_cast<std::uint32_t>(ShutdownReason::DisconnectedByServer));
  }
  _transport->Flush();
}

double RelayServer::Now() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count() - _start;
}

void RelayServer::Run() {
  // _stop is looked at between passes, so a Stop() from another thread takes effect after the
  // current wait, which lasts about one tick period at most.
  Log::Info("Relay serving on port {}", port());
  while (!_stop) Poll(static_cast<int>(1000 / _settings.tickRate));
}

void RelayServer::Poll(int maxWaitMs) {
  double next = _nextListsAt;
  for (const auto& [key, session] : _sessions) next = std::min(next, session->nextTickAt);
  // Rounding up avoids waking just before the deadline: 3.2 ms left becomes a wait of 4 ms. An
  // overdue deadline gives 1 ms, and the inner max keeps the upper bound from falling below the
  // lower one, which clamp requires.
  const int waitMs = std::clamp(static_cast<int>(std::ceil((next - Now()) * 1000)), 1, std::max(1, maxWaitMs));
  _transport->Service(waitMs, [this](const TransportEvent& e) { OnEvent(e); });
  RunDueTicks();
}

// ---- connections ----------------------------------------------------------------------------------------------

void RelayServer::OnEvent(const TransportEvent& e) {
  if (e.peer >= _clients.size()) return;
  switch (e.kind) {
    case TransportEvent::Kind::Connected:
      OnConnect(e.peer, e.data);
      break;
    case TransportEvent::Kind::Disconnected:
      RemoveClient(e.peer);
      break;
    case TransportEvent::Kind::Received:
      OnReceive(e.peer, e.channel, e.bytes);
      break;
  }
}

void RelayServer::OnConnect(PeerId peer, std::uint32_t data) {
  if (data != kProtocolVersion) {
    _transport->DropNow(peer, static_cast<std::uint32_t>(ShutdownReason::IncompatibleVersion));
    return;
  }
  Client& c = _clients[peer];
  // Clears whatever the slot's previous user left. connected stays false until the connection is
  // accepted, so a Disconnected event for one turned away changes no counts.
  c = Client{};
  c.address = _transport->PeerAddress(peer).host;
  std::size_t& fromAddress = _clientsByAddress[c.address];
  const bool serverFull = _stats.clients >= _settings.maxClients;
  if (serverFull || fromAddress >= _settings.maxClientsPerAddress) {
    ++_stats.turnedAway;
    // The lookup above created an entry at zero; without this, addresses turned away while the
    // server is full would pile up in the map. fromAddress must not be used after the erase.
    if (fromAddress == 0) _clientsByAddress.erase(c.address);
    WarnAbout(c, "Relay turns away a connection from {}: {}", HostText({c.address, 0}),
              serverFull ? "every slot is taken" : "that address has as many as it may");
    _transport->DropNow(
        peer, static_cast<std::uint32_t>(serverFull ? ShutdownReason::ServerFull : ShutdownReason::TooManyConnections));
    return;
  }
  ++fromAddress;
  c.connected = true;
  c.reliable = RateLimit(_settings.reliablePerSecond, _settings.reliableBurst);
  c.states = RateLimit(_settings.statePerSecond, _settings.stateBurst);
  c.bytes = RateLimit(_settings.bytesPerSecond, _settings.bytesBurst);
  ++_stats.clients;
}

void RelayServer::Drop(PeerId peer, ShutdownReason reason) {
  _transport->DropNow(peer, static_cast<std::uint32_t>(reason));
  // If the transport reports the same disconnect later, RemoveClient finds connected already false
  // and returns, so nothing is counted down twice.
  RemoveClient(peer);
}

void RelayServer::RemoveClient(PeerId peer) {
  Client& c = _clients[peer];
  if (!c.connected) return;
  // Leaving needs the lobby, session, player and address still in the slot, so the reset comes
  // last.
  LeaveLobby(peer, c);
  LeaveSession(c);
  if (auto it = _clientsByAddress.find(c.address); it != _clientsByAddress.end() && --it->second == 0) {
    _clientsByAddress.erase(it);
  }
  c = Client{};
  --_stats.clients;
}

template <class... A>
void RelayServer::WarnAbout(const Client& c, fmt::format_string<A...> f, A&&... args) {
  // Permission comes before formatting, so a line that is held back costs no string work.
  const std::optional<std::uint64_t> heldBack = _warnings.Allow(c.address, Now());
  if (!heldBack) {
    ++_stats.logLinesHeldBack;
    return;
  }
  std::string line = fmt::format(f, std::forward<A>(args)...);
  if (*heldBack > 0) line += fmt::format(" ({} more about that address held back)", *heldBack);
  Log::Warning("{}", line);
}

// Takes one token from the bucket for the message's kind, then its size in bytes from the shared
// one. Over budget adds a violation and within budget takes one away, down to zero, so with a
// limit of 300 a client is dropped once its excess reaches 301. After false the slot may already
// be reset, and the caller must not go on with the message.
bool RelayServer::WithinBudget(Client& c, PeerId peer, bool isState, std::size_t size) {
  const double now = Now();
  const bool ok =
      (isState ? c.states.TrySpend(now) : c.reliable.TrySpend(now)) && c.bytes.TrySpend(now, static_cast<double>(size));
  if (ok) {
    c.violations = std::max(0, c.violations - 1);
    return true;
  }
  ++_stats.rateLimited;
  if (++c.violations > _settings.violationsBeforeDrop) {
    WarnAbout(c, "Relay drops a client from {} that keeps sending over its budget", HostText({c.address, 0}));
    Drop(peer, ShutdownReason::RateLimited);
  }
  return false;
}

void RelayServer::OnReceive(PeerId peer, Channel /*channel*/, std::span<const std::uint8_t> bytes) {
  Client& c = _clients[peer];
  // Packets of a client that was dropped or turned away are ignored here, before they can be
  // counted or decoded.
  if (!c.connected) return;
  ++_stats.packetsIn;
  auto decoded = DecodeClientMessage(bytes);
  if (auto* error = std::get_if<DecodeError>(&decoded)) {
    WarnAbout(c, "Relay drops a client from {} for a malformed packet: {}", HostText({c.address, 0}), error->why);
    ++_stats.malformedDrops;
    Drop(peer, ShutdownReason::MalformedPacket);
    return;
  }
  ClientMessage& message = std::get<ClientMessage>(decoded);
  const bool isState = std::holds_alternative<StateUpdate>(message);
  if (!WithinBudget(c, peer, isState, bytes.size())) return;
  std::visit([&](const auto& m) { Handle(peer, c, m); }, message);
}

// ---- lobbies and sessions -------------------------------------------------------------------------------------

template <class M>
void RelayServer::Send(PeerId peer, const M& message) {
  // _scratch and _peers are reused for each message to avoid new allocations. That works because
  // one thread does all the sending, and a nested send between filling and using them would
  // overwrite their contents.
  Encode(message, _scratch);
  _transport->Send(peer, Channel::Reliable, _scratch);
}

template <class M>
void RelayServer::SendToSession(const Session& s, const M& message, PeerId except) {
  // Passing PeerId(-1) as `except` leaves nobody out, since it matches no slot. A member alone in
  // the session causes no encoding at all when it is the exception.
  _peers.clear();
  for (const Member& m : s.members) {
    if (m.peer != except) _peers.push_back(m.peer);
  }
  if (_peers.empty()) return;
  Encode(message, _scratch);
  _transport->Broadcast(_peers, Channel::Reliable, _scratch);
}

void RelayServer::Refuse(PeerId peer, ShutdownReason reason) {
  ++_stats.refused;
  Send(peer, Refused{reason});
}

RelayServer::Session* RelayServer::FindSession(const std::string& lobby, const std::string& name) {
  auto it = _sessions.find({lobby, name});
  return it == _sessions.end() ? nullptr : it->second.get();
}

bool RelayServer::IsMember(const Session& s, PlayerId player) const {
  return std::any_of(s.members.begin(), s.members.end(), [&](const Member& m) { return m.player == player; });
}

SessionList RelayServer::ListOf(const Lobby& lobby) const {
  // Rooms with a free seat first, so that a crowded lobby still shows the ones a player can join.
  SessionList list;
  // The first pass takes rooms with a free seat and the second the full ones, each in creation
  // order: A 4/4, B 1/4, C 2/4 gives B, C, A. If the limit is reached, full rooms are cut first.
  for (int pass = 0; pass < 2; ++pass) {
    for (const Session* s : lobby.sessions) {
      const bool full = s->members.size() >= s->maxPlayers;
      if (full != (pass == 1) || list.sessions.size() >= kMaxListedSessions) continue;
      list.sessions.push_back({s->name, static_cast<std::uint8_t>(s->members.size()), s->maxPlayers, s->properties});
    }
  }
  return list;
}

void RelayServer::Handle(PeerId peer, Client& c, const JoinLobby& m) {
  if (c.session || m.lobby.empty()) return Refuse(peer, ShutdownReason::InvalidArguments);
  // Leaving first keeps a peer from being listed twice when it joins the same lobby again. The
  // lobby reference is taken afterwards because leaving may erase that very entry.
  LeaveLobby(peer, c);
  c.lobby = m.lobby;
  Lobby& lobby = _lobbies[m.lobby];
  lobby.members.push_back(peer);
  Send(peer, LobbyJoined{m.lobby});
  Send(peer, ListOf(lobby));
}

void RelayServer::LeaveLobby(PeerId peer, Client& c) {
  if (c.lobby.empty()) return;
  auto it = _lobbies.find(c.lobby);
  if (it != _lobbies.end()) {
    std::erase(it->second.members, peer);
    // A lobby lives as long as it has a waiting member or a session; the last of either to go
    // removes it.
    if (it->second.members.empty() && it->second.sessions.empty()) _lobbies.erase(it);
  }
  c.lobby.clear();
}

// Joins the named session or creates it. For an existing one, the requested size and properties
// are ignored and those of its creator stay in force.
void RelayServer::Handle(PeerId peer, Client& c, const StartSession& m) {
  if (c.session) return Refuse(peer, ShutdownReason::AlreadyRunning);
  if (m.session.empty() || m.maxPlayers < 1 || m.maxPlayers > kMaxPlayersPerSession) {
    return Refuse(peer, ShutdownReason::InvalidArguments);
  }
  Session* s = FindSession(m.lobby, m.session);
  if (s) {
    // Player ids stay below 2^16: they form the high half of object ids.
    if (s->members.size() >= s->maxPlayers || s->nextPlayer > 0xFFFF) return Refuse(peer, ShutdownReason::GameIsFull);
  } else {
    if (_sessions.size() >= _settings.maxSessions) return Refuse(peer, ShutdownReason::ServerFull);
    // Rooms are counted by the address that opened them, so one still counts after its opener has
    // left, until it is empty.
    const auto openedHere = static_cast<std::size_t>(std::count_if(
        _sessions.begin(), _sessions.end(), [&](const auto& kv) { return kv.second->openedFrom == c.address; }));
    if (openedHere >= _settings.maxSessionsPerAddress) return Refuse(peer, ShutdownReason::TooManyRooms);
    auto owned = std::make_unique<Session>();
    owned->lobby = m.lobby;
    owned->name = m.session;
    owned->properties = m.properties;
    owned->openedFrom = c.address;
    owned->maxPlayers = m.maxPlayers;
    owned->startTime = Now();
    // Tick 0 is the moment of creation, so the first tick sent is number 1, one period later.
    owned->nextTickAt = owned->startTime + 1.0 / _settings.tickRate;
    s = owned.get();
    _sessions.emplace(std::make_pair(m.lobby, m.session), std::move(owned));
    _lobbies[m.lobby].sessions.push_back(s);
    ++_stats.sessions;
  }
  // Done only after the refusals, so a client that is turned down keeps its place in the lobby.
  // The session is already listed there, which keeps the lobby entry from being erased.
  LeaveLobby(peer, c);
  c.session = s;
  // Ids only go up and are not reused within a session. Appending therefore keeps members oldest
  // first, and front() is the master.
  c.player = s->nextPlayer++;
  s->members.push_back({c.player, peer});
  _lobbies[s->lobby].listChanged = true;

  // Built after the joiner was added, so its player count and list include the joiner. A creator
  // finds itself named as master.
  SessionJoined joined;
  joined.session = {s->name, static_cast<std::uint8_t>(s->members.size()), s->maxPlayers, s->properties};
  joined.localPlayer = c.player;
  joined.masterPlayer = s->members.front().player;
  joined.tick = s->tick;
  joined.time = SessionTime(*s);
  for (const Member& member : s->members) joined.players.push_back(member.player);
  joined.objectCount = static_cast<std::uint16_t>(s->objects.size());
  // This goes out before the snapshot, so the client knows its own id and the object count when
  // the objects follow.
  Send(peer, joined);
  // The late joiner's snapshot: every object with its spawn block and newest state.
  for (const auto& [id, o] : s->objects) {
    Send(peer, ObjectSpawned{{o.id, o.templateId, o.authority, o.spawnBlock, o.state}});
  }
  SendToSession(*s, PlayerJoined{c.player}, peer);
}

void RelayServer::LeaveSession(Client& c) {
  Session* s = c.session;
  if (!s) return;
  std::erase_if(s->members, [&](const Member& m) { return m.player == c.player; });
  const PlayerId left = c.player;
  c.session = nullptr;
  c.player = kNoPlayer;
  Lobby& lobby = _lobbies[s->lobby];
  lobby.listChanged = true;
  if (s->members.empty()) {
    // The name is copied because the session that holds it is destroyed before the lobby lookup
    // below. The lobby's raw pointer is removed first so that it never outlives the session.
    const std::string lobbyName = s->lobby;
    std::erase(lobby.sessions, s);
    _sessions.erase({s->lobby, s->name});  // s is gone from here on
    --_stats.sessions;
    if (lobby.members.empty() && lobby.sessions.empty()) _lobbies.erase(lobbyName);
    return;
  }
  // The leaver's objects stay, still under its authority, until the master takes them over and despawns them; what
  // is left of them by the deadline goes all the same.
  s->leavers.push_back({left, Now() + kLeaverCleanupSeconds});
  // The member was removed above, so front() already names the new master when the leaver was the
  // old one.
  SendToSession(*s, PlayerLeft{left, s->members.front().player}, PeerId(-1));
}

// ---- objects --------------------------------------------------------------------------------------------------

void RelayServer::Handle(PeerId peer, Client& c, const SpawnObject& m) {
  Session* s = c.session;
  if (!s) return;
  // Counts by the spawner encoded in the id, not by current authority, so taking over a leaver's
  // objects does not use up the new holder's allowance.
  const auto owned = static_cast<std::size_t>(std::count_if(
      s->objects.begin(), s->objects.end(), [&](const auto& kv) { return OwnerOfObjectId(kv.first) == c.player; }));
  // The id must carry the sender's own player number in its high half, so player 3 cannot claim an
  // id of player 4. A refusal here is only counted; no message goes back.
  if (OwnerOfObjectId(m.objectId) != c.player || m.templateId.empty() || s->objects.contains(m.objectId) ||
      owned >= kMaxObjectsPerPlayer || s->objects.size() >= kMaxObjectsPerSession) {
    ++_stats.refused;
    return;
  }
  RelayObject& o = s->objects[m.objectId];
  o.id = m.objectId;
  o.templateId = m.templateId;
  o.authority = c.player;
  o.spawnBlock = m.spawnBlock;
  o.state = m.state;
  SendToSession(*s, ObjectSpawned{{o.id, o.templateId, o.authority, o.spawnBlock, o.state}}, peer);
}

void RelayServer::Handle(PeerId peer, Client& c, const DespawnObject& m) {
  Session* s = c.session;
  if (!s) return;
  auto it = s->objects.find(m.objectId);
  if (it == s->objects.end() || it->second.authority != c.player) {
    ++_stats.refused;
    return;
  }
  s->objects.erase(it);
  SendToSession(*s, ObjectDespawned{m.objectId}, peer);
}

void RelayServer::Handle(PeerId /*peer*/, Client& c, const RequestAuthority& m) {
  Session* s = c.session;
  if (!s) return;
  auto it = s->objects.find(m.objectId);
  if (it == s->objects.end() || it->second.authority == c.player) return;
  // Authority moves only when its holder is no longer a member. The first member to ask gets it,
  // and later requests find a holder who is present and are refused.
  if (IsMember(*s, it->second.authority)) {
    ++_stats.refused;  // its authority is still here
    return;
  }
  it->second.authority = c.player;
  // The new holder's updates must not be measured against the tick numbers of the old one, or they
  // could be dropped as outdated.
  it->second.lastWriterTick = 0;
  // Everyone is told, including the player who asked, for whom this is the confirmation.
  SendToSession(*s, AuthorityChanged{m.objectId, c.player}, PeerId(-1));
}

void RelayServer::Handle(PeerId /*peer*/, Client& c, const StateUpdate& m) {
  Session* s = c.session;
  if (!s) return;
  for (const ObjectState& update : m.objects) {
    auto it = s->objects.find(update.objectId);
    if (it == s->objects.end()) continue;
    RelayObject& o = it->second;
    // The first state that is not empty fixes the object's size. An object spawned without state
    // takes its size from its first update.
    const bool sizeFits = o.state.empty() || o.state.size() == update.state.size();
    if (o.authority != c.player || !sizeFits) {
      ++_stats.refused;
      continue;
    }
    // Equal ticks pass, so one tick's states may arrive split over several packets.
    if (m.tick < o.lastWriterTick) continue;  // an older tick overtaken by a newer one
    o.lastWriterTick = m.tick;
    // Positive when the state came before its tick's nominal time. At 50 ticks a second, tick 100
    // falls at 2.000 s; arriving at 1.995 s gives 0.005 s, stored as 50 in units of 0.1 ms. The
    // clamp keeps it within 16 bits, about 3.28 s either way.
    const double slack = s->startTime + m.tick / static_cast<double>(_settings.tickRate) - Now();
    o.arrivalSlack = static_cast<std::int16_t>(std::clamp(slack * 1e4, -32767.0, 32767.0));
    o.state = update.state;
    o.changed = true;
    ++_stats.statesIn;
  }
}

// ---- ticks ----------------------------------------------------------------------------------------------------

void RelayServer::RunDueTicks() {
  const auto began = std::chrono::steady_clock::now();
  const double period = 1.0 / _settings.tickRate;
  const double now = Now();
  bool sent = false;
  for (auto& [key, s] : _sessions) {
    // Runs on each pass, before the tick check, so cleanup does not wait for the session's next
    // tick.
    RemoveLeaversObjects(*s, now);
    if (now < s->nextTickAt) continue;
    if (now - s->nextTickAt > kMaxTicksBehind * period) {
      // Start the phase afresh; the clients' clocks snap to the next tick they hear.
      const auto missed = static_cast<std::uint32_t>((now - s->nextTickAt) / period);
      s->tick += missed;
      s->nextTickAt += missed * period;
    }
    ++s->tick;
    s->nextTickAt += period;
    SendTick(*s);
    sent = true;
  }
  if (now >= _nextListsAt) {
    SendLobbyLists();
    _nextListsAt = now + kSecondsBetweenLists;
    sent = true;
  }
  // What was queued goes out at the start of the next Service, right after this; flushing here as well would walk
  // every connection twice.
  if (!sent) return;
  _stats.tickWorkMicros += static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - began).count());
}

void RelayServer::RemoveLeaversObjects(Session& s, double now) {
  // Everyone gets the same delay and leavers are added in order, so the front one is due first and
  // the loop can stop at the first who is not.
  while (!s.leavers.empty() && s.leavers.front().removeAt <= now) {
    const PlayerId left = s.leavers.front().player;
    s.leavers.erase(s.leavers.begin());
    for (auto it = s.objects.begin(); it != s.objects.end();) {
      // Both tests are needed: the leaver may hold an object that an earlier leaver spawned, and
      // one it spawned may by now belong to the master. Either kind goes.
      if (it->second.authority != left && OwnerOfObjectId(it->first) != left) {
        ++it;
        continue;
      }
      SendToSession(s, ObjectDespawned{it->first}, PeerId(-1));
      it = s.objects.erase(it);
    }
  }
}

void RelayServer::SendLobbyLists() {
  for (auto& [name, lobby] : _lobbies) {
    if (!lobby.listChanged) continue;
    // The mark is cleared even when nobody is waiting, since JoinLobby sends each newcomer a fresh
    // list. Several changes between two rounds cost one list.
    lobby.listChanged = false;
    if (lobby.members.empty()) continue;
    Encode(ListOf(lobby), _scratch);
    _transport->Broadcast(lobby.members, Channel::Reliable, _scratch);
  }
}

// Sends each member the objects that changed since the last tick. Of several updates in between
// only the newest goes out, and a tick without changes is still sent because it carries the
// session clock.
void RelayServer::SendTick(Session& s) {
  // One packet for the whole session: each client skips the states it wrote itself.
  Tick tick;
  tick.tick = s.tick;
  // The moment this packet leaves, not the tick's nominal one: a busy tick sends its last rooms a few
  // milliseconds late, and their clients' clocks should not lag by that.
  tick.time = SessionTime(s);
  for (auto& [id, o] : s.objects) {
    if (!o.changed) continue;
    o.changed = false;
    tick.objects.push_back({id, o.arrivalSlack, o.state});
  }
  _peers.clear();
  for (const Member& m : s.members) _peers.push_back(m.peer);
  Encode(tick, _scratch);
  _transport->Broadcast(_peers, Channel::State, _scratch);
  _stats.tickPacketsOut += _peers.size();
  ++_stats.ticks;
}

}  // namespace relay
