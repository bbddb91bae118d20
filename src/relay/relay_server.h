#pragma once
/// The online server: keeps lobbies and their sessions, who is in each session and who is its master client (the
/// oldest player), which player holds each object's state authority, and the session clock, and passes spawns,
/// despawns and state between the players of a session. It trusts nobody: only an object's authority may write or
/// despawn it, authority passes only from a player who has left, sizes, counts and rates are bounded, and a packet
/// that does not decode drops its sender and no one else. Nor does it rely on the master client to clean up: the
/// objects of a player who left or timed out are the master's to despawn for a short while, then the relay's.
///
/// One thread runs a relay: Run() until Stop(), or Poll() from a loop of one's own.
#include <fmt/format.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/net/endpoint.h"
#include "engine/net/protocol.h"
#include "engine/net/transport.h"
#include "relay/log_throttle.h"
#include "relay/rate_limit.h"

namespace relay {

using engine::net::ObjectId;
using engine::net::PeerId;
using engine::net::PlayerId;

struct RelaySettings {
  std::size_t maxClients = 2048;
  std::size_t maxSessions = 1024;
  // Per address (one computer, or a home or a café behind one router): room for a family or a LAN party, far too
  // little for one client to keep everyone else out. A room counts against the address that opened it while it
  // lasts.
  std::size_t maxClientsPerAddress = 16;
  std::size_t maxSessionsPerAddress = 4;
  int tickRate = engine::net::kTickRate;
  // Per client. A client that stays over its budget for long is dropped; short bursts are only trimmed.
  double reliablePerSecond = 60;  // lobby, session, spawn, despawn and authority messages
  double reliableBurst = 120;
  double statePerSecond = 60;  // a client sends one state packet per tick
  double stateBurst = 30;
  double bytesPerSecond = 256 * 1024;
  double bytesBurst = 512 * 1024;
  int violationsBeforeDrop = 300;
};

/// What the relay has done since it started; read from any thread.
struct RelayStats {
  std::atomic<std::uint64_t> ticks{0};  // session ticks sent
  std::atomic<std::uint64_t> packetsIn{0};
  std::atomic<std::uint64_t> statesIn{0};
  std::atomic<std::uint64_t> tickPacketsOut{0};
  std::atomic<std::uint64_t> refused{0};      // requests turned down: foreign writes, full sessions, bad ids
  std::atomic<std::uint64_t> rateLimited{0};  // messages dropped for going over budget
  std::atomic<std::uint64_t> malformedDrops{0};
  std::atomic<std::uint64_t> turnedAway{0};  // connections over the per-address or the overall limit
  std::atomic<std::uint64_t> logLinesHeldBack{0};
  std::atomic<std::uint32_t> clients{0};
  std::atomic<std::uint32_t> sessions{0};
  std::atomic<std::uint64_t> tickWorkMicros{0};  // summed time spent building and queueing ticks and lists
};

class RelayServer {
 public:
  /// Binds `endpoint`; nothing when it cannot (the port is taken, the address is not ours).
  static std::unique_ptr<RelayServer> Listen(const engine::net::Endpoint& endpoint, RelaySettings settings = {});
  ~RelayServer();

  /// Serves until Stop() is called (from any thread).
  void Run();
  void Stop() { _stop = true; }
  /// One pass: waits up to `maxWaitMs` for traffic (at least to the next millisecond), handles it and sends the
  /// session ticks that are due.
  void Poll(int maxWaitMs);

  std::uint16_t port() const { return _transport->port(); }
  const RelayStats& stats() const { return _stats; }

 private:
  struct RelayObject {
    ObjectId id = 0;
    std::string templateId;
    PlayerId authority = engine::net::kNoPlayer;
    engine::net::Bytes spawnBlock;
    engine::net::Bytes state;
    std::uint32_t lastWriterTick = 0;  // newest wins: older state from the same writer is dropped
    std::int16_t arrivalSlack = 0;     // of the newest state, as TickedState has it
    bool changed = false;              // new state since the last tick
  };
  struct Member {
    PlayerId player;
    PeerId peer;
  };
  /// A player who left, whose objects the relay removes itself if they are still there by `removeAt`.
  struct Leaver {
    PlayerId player;
    double removeAt;  // relay seconds
  };
  struct Session {
    std::string lobby;
    std::string name;
    engine::net::SessionProperties properties;
    std::uint32_t openedFrom = 0;  // the address of the client that made it
    std::uint8_t maxPlayers = engine::net::kMaxPlayersPerSession;
    std::vector<Member> members;  // oldest first: the first is the master client
    PlayerId nextPlayer = 1;
    std::map<ObjectId, RelayObject> objects;
    std::vector<Leaver> leavers;  // in the order they left
    // Each session keeps its own tick phase, set when it was made, so that the relay's sending is spread over
    // the whole tick period instead of bunching every room into one burst that the last rooms wait behind.
    double startTime = 0;    // relay seconds at session tick 0
    std::uint32_t tick = 0;  // the last tick sent
    double nextTickAt = 0;   // relay seconds
  };
  struct Lobby {
    std::vector<PeerId> members;
    std::vector<Session*> sessions;  // in creation order
    bool listChanged = false;
  };
  struct Client {
    bool connected = false;
    std::uint32_t address = 0;  // IPv4, network order
    std::string lobby;          // empty: in no lobby
    Session* session = nullptr;
    PlayerId player = engine::net::kNoPlayer;
    RateLimit reliable;
    RateLimit states;
    RateLimit bytes;
    int violations = 0;
  };

  RelayServer(std::unique_ptr<engine::net::Transport> transport, RelaySettings settings);
  double Now() const;
  void OnEvent(const engine::net::TransportEvent& e);
  void OnConnect(PeerId peer, std::uint32_t data);
  void OnReceive(PeerId peer, engine::net::Channel channel, std::span<const std::uint8_t> bytes);
  bool WithinBudget(Client& c, PeerId peer, bool isState, std::size_t size);
  void Drop(PeerId peer, engine::net::ShutdownReason reason);
  /// A warning about what one client did, throttled per address.
  template <class... A>
  void WarnAbout(const Client& c, fmt::format_string<A...> f, A&&... args);
  void RemoveClient(PeerId peer);

  void Handle(PeerId peer, Client& c, const engine::net::JoinLobby& m);
  void Handle(PeerId peer, Client& c, const engine::net::StartSession& m);
  void Handle(PeerId peer, Client& c, const engine::net::SpawnObject& m);
  void Handle(PeerId peer, Client& c, const engine::net::DespawnObject& m);
  void Handle(PeerId peer, Client& c, const engine::net::RequestAuthority& m);
  void Handle(PeerId peer, Client& c, const engine::net::StateUpdate& m);

  void LeaveLobby(PeerId peer, Client& c);
  void LeaveSession(Client& c);
  Session* FindSession(const std::string& lobby, const std::string& name);
  bool IsMember(const Session& s, PlayerId player) const;
  void Refuse(PeerId peer, engine::net::ShutdownReason reason);
  template <class M>
  void Send(PeerId peer, const M& message);
  template <class M>
  void SendToSession(const Session& s, const M& message, PeerId except);
  engine::net::SessionList ListOf(const Lobby& lobby) const;

  /// Removes, for everyone, what the players who left long enough ago spawned or held.
  void RemoveLeaversObjects(Session& s, double now);
  void RunDueTicks();
  void SendTick(Session& s);
  void SendLobbyLists();
  double SessionTime(const Session& s) const { return Now() - s.startTime; }

  std::unique_ptr<engine::net::Transport> _transport;
  RelaySettings _settings;
  std::vector<Client> _clients;  // by peer slot
  std::map<std::pair<std::string, std::string>, std::unique_ptr<Session>> _sessions;
  std::unordered_map<std::string, Lobby> _lobbies;
  std::unordered_map<std::uint32_t, std::size_t> _clientsByAddress;
  LogThrottle _warnings;
  double _start = 0;
  double _nextListsAt = 0;  // relay seconds
  std::atomic<bool> _stop{false};
  RelayStats _stats;
  engine::net::Bytes _scratch;
  std::vector<PeerId> _peers;
};

}  // namespace relay
