/*
 * Guards the writes to an object's two byte blocks: each is accepted only while this client holds
 * the state authority, and a refused write leaves the block as it was.
 */
#include "engine/net/network_object.h"

#include "engine/net/network_runner.h"

namespace engine::net {

NetworkObject::NetworkObject(NetworkRunner& runner, ObjectId id, std::string templateId, PlayerRef authority)
    : _runner(runner), _id(id), _templateId(std::move(templateId)), _authority(authority) {
  SetName(_templateId);
}

bool NetworkObject::HasStateAuthority() const {
  return !_despawned && !_authority.IsNone() && _authority == _runner.LocalPlayer();
}

void NetworkObject::RequestStateAuthority() { _runner.RequestStateAuthority(*this); }

bool NetworkObject::WriteSpawnBlock(std::span<const std::uint8_t> bytes) {
  if (_spawnSent || !HasStateAuthority() || bytes.size() > kMaxSpawnBlockBytes) return false;
  _spawnBlock.assign(bytes.begin(), bytes.end());
  return true;
}

bool NetworkObject::WriteState(std::span<const std::uint8_t> bytes) {
  if (!HasStateAuthority() || bytes.size() > kMaxStateBlockBytes) return false;
  // An empty block has no size yet and takes any length within the limit; after a write of 12
  // bytes only 12 are accepted.
  if (!_state.empty() && _state.size() != bytes.size()) return false;
  _state.assign(bytes.begin(), bytes.end());
  _stateDirty = _spawnSent;  // before the spawn is sent the block simply goes with it
  return true;
}

}  // namespace engine::net
