#pragma once
/// The relay protocol: what clients and the relay say to each other. Every packet starts with a three-byte header
/// (magic, protocol version, message type) and holds one message; each message's field list below is used both to
/// write and to read it, so the two cannot drift apart. Lengths and counts are bounded here and checked when read.
///
/// Reliable messages travel on channel 0 in order; car state travels unreliable on channel 1, newest wins.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/net/wire.h"

namespace engine::net {

inline constexpr std::uint8_t kProtocolMagic = 'Z';
inline constexpr std::uint8_t kProtocolVersion = 1;
inline constexpr std::size_t kHeaderBytes = 3;

inline constexpr int kTickRate = 30;  // network ticks per second
inline constexpr int kMaxPlayersPerSession = 8;
inline constexpr std::size_t kMaxNameBytes = 64;  // lobby, session and template names
inline constexpr std::size_t kMaxPropertyKeyBytes = 32;
inline constexpr std::size_t kMaxPropertyValueBytes = 64;
inline constexpr std::size_t kMaxProperties = 8;
inline constexpr std::size_t kMaxSpawnBlockBytes = 4096;  // written once by the owner at spawn
inline constexpr std::size_t kMaxStateBlockBytes = 256;   // written by the authority every tick
inline constexpr std::size_t kMaxObjectsPerPlayer = 16;
inline constexpr std::size_t kMaxObjectsPerSession = kMaxPlayersPerSession * kMaxObjectsPerPlayer;
inline constexpr std::size_t kMaxListedSessions = 64;
inline constexpr std::size_t kMaxPacketBytes = std::size_t{64} * 1024;

enum class Channel : std::uint8_t { Reliable = 0, State = 1 };
inline constexpr std::size_t kChannelCount = 2;

using PlayerId = std::int32_t;  // same on every client of a session; 0 is no player
inline constexpr PlayerId kNoPlayer = 0;
using ObjectId = std::uint32_t;  // the owner's player id in the high 16 bits, its own count below

inline constexpr PlayerId OwnerOfObjectId(ObjectId id) { return static_cast<PlayerId>(id >> 16); }
inline constexpr ObjectId MakeObjectId(PlayerId owner, std::uint16_t serial) {
  return (static_cast<ObjectId>(owner) << 16) | serial;
}

/// Why a connection, a lobby join or a session ended; also the reason a relay gives when it drops a client.
enum class ShutdownReason : std::uint8_t {
  Ok = 0,
  Error,
  IncompatibleVersion,
  ServerFull,
  GameIsFull,
  InvalidArguments,
  AlreadyRunning,
  ConnectionRefused,
  ConnectionTimeout,
  DisconnectedByServer,
  MalformedPacket,
  RateLimited,
  TooManyConnections,  // from the client's address
  TooManyRooms,        // opened from the client's address
};
inline constexpr std::uint8_t kLastShutdownReason = static_cast<std::uint8_t>(ShutdownReason::TooManyRooms);
const char* ToString(ShutdownReason reason);

/// String properties in the order they were given.
using SessionProperties = std::vector<std::pair<std::string, std::string>>;

// ---- shared parts -------------------------------------------------------------------------------------------

template <class W, class P>
void PropertiesFields(W& w, P& properties) {
  w.List(properties, kMaxProperties, [](auto& w2, auto& kv) {
    w2.Text(kv.first, kMaxPropertyKeyBytes);
    w2.Text(kv.second, kMaxPropertyValueBytes);
  });
}

struct SessionSummary {
  std::string name;
  std::uint8_t playerCount = 0;
  std::uint8_t maxPlayers = 0;
  SessionProperties properties;
  template <class W, class M>
  static void Fields(W& w, M& m) {
    w.Text(m.name, kMaxNameBytes);
    w.U8(m.playerCount);
    w.U8(m.maxPlayers);
    PropertiesFields(w, m.properties);
  }
};

struct ObjectState {
  ObjectId objectId = 0;
  Bytes state;
  template <class W, class M>
  static void Fields(W& w, M& m) {
    w.U32(m.objectId);
    w.Blob(m.state, kMaxStateBlockBytes);
  }
};

struct ObjectSnapshot {
  ObjectId objectId = 0;
  std::string templateId;
  PlayerId authority = kNoPlayer;
  Bytes spawnBlock;
  Bytes state;
  template <class W, class M>
  static void Fields(W& w, M& m) {
    w.U32(m.objectId);
    w.Text(m.templateId, kMaxNameBytes);
    w.I32(m.authority);
    w.Blob(m.spawnBlock, kMaxSpawnBlockBytes);
    w.Blob(m.state, kMaxStateBlockBytes);
  }
};

/// A state as the relay passes it on, with how early it reached the relay: its owner times its ticks by that.
struct TickedState {
  ObjectId objectId = 0;
  std::int16_t arrivalSlack = 0;  // tenths of a millisecond before the relay tick it was written for; < 0: late
  Bytes state;
  template <class W, class M>
  static void Fields(W& w, M& m) {
    w.U32(m.objectId);
    w.I16(m.arrivalSlack);
    w.Blob(m.state, kMaxStateBlockBytes);
  }
};

// ---- client to relay ----------------------------------------------------------------------------------------

struct JoinLobby {
  static constexpr std::uint8_t kType = 1;
  std::string lobby;
  template <class W, class M>
  static void Fields(W& w, M& m) {
    w.Text(m.lobby, kMaxNameBytes);
  }
};

/// Joins the named session of a lobby, creating it with these properties when it does not exist.
struct StartSession {
  static constexpr std::uint8_t kType = 2;
  std::string lobby;
  std::string session;
  SessionProperties properties;
  std::uint8_t maxPlayers = kMaxPlayersPerSession;
  template <class W, class M>
  static void Fields(W& w, M& m) {
    w.Text(m.lobby, kMaxNameBytes);
    w.Text(m.session, kMaxNameBytes);
    PropertiesFields(w, m.properties);
    w.U8(m.maxPlayers);
  }
};

struct SpawnObject {
  static constexpr std::uint8_t kType = 3;
  ObjectId objectId = 0;
  std::string templateId;
  Bytes spawnBlock;
  Bytes state;
  template <class W, class M>
  static void Fields(W& w, M& m) {
    w.U32(m.objectId);
    w.Text(m.templateId, kMaxNameBytes);
    w.Blob(m.spawnBlock, kMaxSpawnBlockBytes);
    w.Blob(m.state, kMaxStateBlockBytes);
  }
};

struct DespawnObject {
  static constexpr std::uint8_t kType = 4;
  ObjectId objectId = 0;
  template <class W, class M>
  static void Fields(W& w, M& m) {
    w.U32(m.objectId);
  }
};

struct RequestAuthority {
  static constexpr std::uint8_t kType = 5;
  ObjectId objectId = 0;
  template <class W, class M>
  static void Fields(W& w, M& m) {
    w.U32(m.objectId);
  }
};

/// The sender's state blocks at one of its ticks (unreliable).
struct StateUpdate {
  static constexpr std::uint8_t kType = 6;
  std::uint32_t tick = 0;
  std::vector<ObjectState> objects;
  template <class W, class M>
  static void Fields(W& w, M& m) {
    w.U32(m.tick);
    w.List(m.objects, kMaxObjectsPerPlayer, [](auto& w2, auto& e) { ObjectState::Fields(w2, e); });
  }
};

using ClientMessage = std::variant<JoinLobby, StartSession, SpawnObject, DespawnObject, RequestAuthority, StateUpdate>;

// ---- relay to client ----------------------------------------------------------------------------------------

struct LobbyJoined {
  static constexpr std::uint8_t kType = 64;
  std::string lobby;
  template <class W, class M>
  static void Fields(W& w, M& m) {
    w.Text(m.lobby, kMaxNameBytes);
  }
};

struct SessionList {
  static constexpr std::uint8_t kType = 65;
  std::vector<SessionSummary> sessions;
  template <class W, class M>
  static void Fields(W& w, M& m) {
    w.List(m.sessions, kMaxListedSessions, [](auto& w2, auto& e) { SessionSummary::Fields(w2, e); });
  }
};

/// The answer to StartSession: who this client is in the session. The objects already in it follow at once as
/// `objectCount` ObjectSpawned messages; the join is complete when the last of them has arrived.
struct SessionJoined {
  static constexpr std::uint8_t kType = 66;
  SessionSummary session;
  PlayerId localPlayer = kNoPlayer;
  PlayerId masterPlayer = kNoPlayer;
  std::uint32_t tick = 0;
  double time = 0;                // seconds of session time at `tick`
  std::vector<PlayerId> players;  // oldest first, the local player included
  std::uint16_t objectCount = 0;
  template <class W, class M>
  static void Fields(W& w, M& m) {
    SessionSummary::Fields(w, m.session);
    w.I32(m.localPlayer);
    w.I32(m.masterPlayer);
    w.U32(m.tick);
    w.F64(m.time);
    w.List(m.players, kMaxPlayersPerSession, [](auto& w2, auto& p) { w2.I32(p); });
    w.U16(m.objectCount);
    if constexpr (!std::is_const_v<M>) {
      if (m.objectCount > kMaxObjectsPerSession) w.Fail("more objects than a session holds");
    }
  }
};

struct Refused {
  static constexpr std::uint8_t kType = 67;
  ShutdownReason reason = ShutdownReason::Error;
  template <class W, class M>
  static void Fields(W& w, M& m) {
    w.Enum(m.reason, kLastShutdownReason);
  }
};

struct PlayerJoined {
  static constexpr std::uint8_t kType = 68;
  PlayerId player = kNoPlayer;
  template <class W, class M>
  static void Fields(W& w, M& m) {
    w.I32(m.player);
  }
};

struct PlayerLeft {
  static constexpr std::uint8_t kType = 69;
  PlayerId player = kNoPlayer;
  PlayerId masterPlayer = kNoPlayer;  // the master after this player left
  template <class W, class M>
  static void Fields(W& w, M& m) {
    w.I32(m.player);
    w.I32(m.masterPlayer);
  }
};

struct ObjectSpawned {
  static constexpr std::uint8_t kType = 70;
  ObjectSnapshot object;
  template <class W, class M>
  static void Fields(W& w, M& m) {
    ObjectSnapshot::Fields(w, m.object);
  }
};

struct ObjectDespawned {
  static constexpr std::uint8_t kType = 71;
  ObjectId objectId = 0;
  template <class W, class M>
  static void Fields(W& w, M& m) {
    w.U32(m.objectId);
  }
};

struct AuthorityChanged {
  static constexpr std::uint8_t kType = 72;
  ObjectId objectId = 0;
  PlayerId authority = kNoPlayer;
  template <class W, class M>
  static void Fields(W& w, M& m) {
    w.U32(m.objectId);
    w.I32(m.authority);
  }
};

/// One per tick to each session member (unreliable): the shared clock and every state that changed since the
/// previous tick, newest only.
struct Tick {
  static constexpr std::uint8_t kType = 73;
  std::uint32_t tick = 0;
  double time = 0;
  std::vector<TickedState> objects;
  template <class W, class M>
  static void Fields(W& w, M& m) {
    w.U32(m.tick);
    w.F64(m.time);
    w.List(m.objects, kMaxObjectsPerSession, [](auto& w2, auto& e) { TickedState::Fields(w2, e); });
  }
};

using RelayMessage = std::variant<LobbyJoined, SessionList, SessionJoined, Refused, PlayerJoined, PlayerLeft,
                                  ObjectSpawned, ObjectDespawned, AuthorityChanged, Tick>;

// The largest messages must fit in one packet.
inline constexpr std::size_t kMaxSummaryBytes =
    2 + kMaxNameBytes + 2 + 2 + kMaxProperties * (4 + kMaxPropertyKeyBytes + kMaxPropertyValueBytes);
static_assert(kHeaderBytes + 2 + kMaxListedSessions * kMaxSummaryBytes <= kMaxPacketBytes);
static_assert(kHeaderBytes + 14 + kMaxObjectsPerSession * (8 + kMaxStateBlockBytes) <= kMaxPacketBytes);
static_assert(kHeaderBytes + 16 + kMaxNameBytes + kMaxSpawnBlockBytes + kMaxStateBlockBytes <= kMaxPacketBytes);

// ---- encoding -----------------------------------------------------------------------------------------------

template <class M>
void Encode(const M& message, Bytes& out) {
  out.clear();
  out.push_back(kProtocolMagic);
  out.push_back(kProtocolVersion);
  out.push_back(M::kType);
  WireWriter w(out);
  M::Fields(w, message);
}

template <class M>
Bytes Encode(const M& message) {
  Bytes out;
  Encode(message, out);
  return out;
}

/// What a decoder found wrong with a packet; the text is for logs.
struct DecodeError {
  const char* why = "";
};

/// The relay's decoder: a packet from a client, or why it is not one.
std::variant<ClientMessage, DecodeError> DecodeClientMessage(std::span<const std::uint8_t> packet);
/// The client's decoder: a packet from the relay, or why it is not one.
std::variant<RelayMessage, DecodeError> DecodeRelayMessage(std::span<const std::uint8_t> packet);

}  // namespace engine::net
