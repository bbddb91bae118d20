#pragma once
/// One networked object as this client sees it: made from a template id, owned by the player who spawned it, with
/// two fixed-size blocks of bytes. The spawn block is written once, by the owner's spawned callback, and reaches
/// every client with the spawn. The state block belongs to the object's state authority, who rewrites it as often
/// as every network tick; the others receive the newest one with the tick at which it arrived.
///
/// Records are copied as their bytes (plain records of little-endian words), so every client must use the same
/// layouts. The runner owns its objects; anyone else holds a Ref, which reads as none after the despawn.
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <type_traits>

#include "engine/core/object.h"
#include "engine/net/protocol.h"

namespace engine::net {

class NetworkRunner;

/// A player of the session; the id is the same on every client.
struct PlayerRef {
  PlayerId playerId = kNoPlayer;
  bool IsNone() const { return playerId == kNoPlayer; }
  bool operator==(const PlayerRef&) const = default;
};

class NetworkObject : public Object {
 public:
  NetworkObject(NetworkRunner& runner, ObjectId id, std::string templateId, PlayerRef authority);

  ObjectId Id() const { return _id; }
  const std::string& TemplateId() const { return _templateId; }
  NetworkRunner& Runner() const { return _runner; }
  PlayerRef StateAuthority() const { return _authority; }
  bool HasStateAuthority() const;
  /// Asks the relay for this object's state authority; granted only when its present authority has left.
  void RequestStateAuthority();

  std::span<const std::uint8_t> SpawnBlock() const { return _spawnBlock; }
  /// Only the owner, and only before the spawn is sent (in its spawned callback); false otherwise.
  bool WriteSpawnBlock(std::span<const std::uint8_t> bytes);
  template <class T>
  bool WriteSpawnRecord(const T& record) {
    return WriteSpawnBlock(AsBytes(record));
  }
  /// False, leaving `record` alone, when the block is not exactly one T.
  template <class T>
  bool ReadSpawnRecord(T& record) const {
    return CopyInto(_spawnBlock, record);
  }

  std::span<const std::uint8_t> State() const { return _state; }
  /// Only the state authority; the block goes out with the next network tick. Its size is fixed by the first
  /// write (or the spawn), and a write of another size is refused.
  bool WriteState(std::span<const std::uint8_t> bytes);
  template <class T>
  bool WriteStateRecord(const T& record) {
    return WriteState(AsBytes(record));
  }
  template <class T>
  bool ReadStateRecord(T& record) const {
    return CopyInto(_state, record);
  }
  /// The relay tick at which this client last received this object's state; -1 before the first.
  std::int64_t LastReceivedTick() const { return _lastReceivedTick; }

 private:
  friend class NetworkRunner;

  template <class T>
  static std::span<const std::uint8_t> AsBytes(const T& record) {
    static_assert(std::is_trivially_copyable_v<T>, "networked records are plain values");
    static_assert(std::endian::native == std::endian::little, "records travel as little-endian words");
    return {reinterpret_cast<const std::uint8_t*>(&record), sizeof(T)};
  }
  template <class T>
  static bool CopyInto(const Bytes& block, T& record) {
    static_assert(std::is_trivially_copyable_v<T>, "networked records are plain values");
    if (block.size() != sizeof(T)) return false;
    std::memcpy(&record, block.data(), sizeof(T));
    return true;
  }

  NetworkRunner& _runner;
  ObjectId _id;
  std::string _templateId;
  PlayerRef _authority;
  Bytes _spawnBlock;
  Bytes _state;
  std::int64_t _lastReceivedTick = -1;
  bool _spawnSent = false;  // the spawn block is fixed from here on
  bool _stateDirty = false;
  bool _despawned = false;
};

}  // namespace engine::net
