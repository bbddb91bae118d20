#pragma once
/// The scene side of one networked object: the component on the root of the object built from its template, which
/// ties that scene object to the runner's NetworkObject. Networked behaviours on the same object reach the network
/// through it.
#include "engine/core/object.h"
#include "engine/net/network_object.h"
#include "engine/scene/component.h"

namespace Multiplayer {

class NetworkedObject : public engine::Component {
 public:
  /// None before the spawn and after the despawn on this client.
  engine::net::NetworkObject* Object() const { return _object.get(); }
  bool HasStateAuthority() const { return _object && _object->HasStateAuthority(); }
  engine::net::PlayerRef StateAuthority() const {
    return _object ? _object->StateAuthority() : engine::net::PlayerRef{};
  }

 private:
  friend class NetworkSessionLauncher;
  engine::Ref<engine::net::NetworkObject> _object;
};

}  // namespace Multiplayer
