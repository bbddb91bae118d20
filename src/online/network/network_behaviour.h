#pragma once
/// Base of the components that live on a networked object: they hear when the object is spawned and despawned on
/// this client and, while it exists, run once per network tick.
#include "engine/net/network_runner.h"
#include "engine/scene/component.h"
#include "online/network/networked_object.h"

namespace Multiplayer {

class NetworkBehaviour : public engine::Component {
 public:
  /// The networked object on this scene object; none when the object is not spawned.
  engine::net::NetworkObject* Object() const;
  /// The runner of the object; only while spawned.
  engine::net::NetworkRunner* Runner() const;
  bool IsSpawned() const { return _spawned; }
  bool HasStateAuthority() const;

 protected:
  /// The object now exists on this client (its blocks are readable; on the owner, the spawn block is writable).
  virtual void Spawned() {}
  /// The object is going on this client; its blocks are still readable.
  virtual void Despawned() {}
  /// Once per network tick while spawned, before that tick's state goes out.
  virtual void FixedUpdateNetwork() {}

 private:
  friend class NetworkSessionLauncher;
  void InternalSpawned();
  void InternalDespawned();
  bool _spawned = false;
};

}  // namespace Multiplayer
