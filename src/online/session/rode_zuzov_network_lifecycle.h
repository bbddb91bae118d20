#pragma once
/// Hears the runner's session events during an online ride: starts the session, hands over when it has connected,
/// removes a player who left, and clears the ride's online state when the session shuts down for any reason. One is
/// made for each online ride, registered with the runner of that moment; its own shutdown handling destroys it.
#include <functional>

#include "engine/net/network_runner.h"
#include "engine/scene/component.h"

namespace Multiplayer {

class RodeZuzovNetworkLifecycle : public engine::Component, public engine::net::INetworkRunnerCallbacks {
 public:
  using OnConnected = std::function<void(engine::net::NetworkRunner&)>;

  static RodeZuzovNetworkLifecycle& Instance();

  /// Starts the session from `args` without waiting; `onConnectedToServer` runs once it has connected. A start
  /// that fails tells the player why and takes them back to the garage.
  void Launch(engine::net::StartGameArgs args, OnConnected onConnectedToServer);

  void OnConnectedToServer(engine::net::NetworkRunner& runner) override;
  void OnPlayerLeft(engine::net::NetworkRunner& runner, engine::net::PlayerRef player) override;
  void OnShutdown(engine::net::NetworkRunner& runner, engine::net::ShutdownReason reason) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnStartDone(const engine::net::StartGameResult& result);

  OnConnected _onConnectedToServer;
  bool _connected = false;
};

}  // namespace Multiplayer
