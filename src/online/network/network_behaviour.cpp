/*
 * Connects a component to the NetworkedObject on its own scene object and keeps it subscribed to
 * the runner's tick between spawn and despawn.
 */
#include "online/network/network_behaviour.h"

#include "engine/scene/game_object.h"

namespace Multiplayer {

engine::net::NetworkObject* NetworkBehaviour::Object() const {
  const NetworkedObject* networked = gameObject().GetComponent<NetworkedObject>();
  return networked ? networked->Object() : nullptr;
}

engine::net::NetworkRunner* NetworkBehaviour::Runner() const {
  engine::net::NetworkObject* object = Object();
  return object ? &object->Runner() : nullptr;
}

bool NetworkBehaviour::HasStateAuthority() const {
  engine::net::NetworkObject* object = Object();
  return object && object->HasStateAuthority();
}

void NetworkBehaviour::InternalSpawned() {
  _spawned = true;
  // The runner is used unchecked, so the NetworkedObject must already be tied to its network
  // object.
  Runner()->networkTick.Add(*this, [this](std::int64_t) {
    if (_spawned) FixedUpdateNetwork();
  });
  Spawned();
}

void NetworkBehaviour::InternalDespawned() {
  if (!_spawned) return;
  if (engine::net::NetworkRunner* runner = Runner()) runner->networkTick.RemoveAll(*this);
  Despawned();
  // Cleared last, so IsSpawned() still holds while Despawned() runs.
  _spawned = false;
}

}  // namespace Multiplayer
