#pragma once
/// Holds the one networking runner of the process, on a scene object that survives scene loads. Every class that
/// goes online reaches the network through `LocalRunner`. A runner serves one lobby visit and at most one session:
/// any shutdown destroys the holder with it, and the next `Instance()` makes a fresh holder with a fresh runner.
///
/// The holder also builds the scene side of networked objects: a spawned object becomes an instance of its
/// template, whose networked behaviours then hear Spawned, each network tick and Despawned.
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/net/network_runner.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace Multiplayer {

class NetworkSessionLauncher : public engine::Component,
                               public engine::net::INetworkRunnerCallbacks,
                               public engine::net::INetworkObjectProvider {
 public:
  /// The live holder, else the first one found in the loaded scenes (the others are destroyed), else a new one.
  static NetworkSessionLauncher& Instance();
  /// The live holder, without making one.
  static NetworkSessionLauncher* FindInstance();

  engine::net::NetworkRunner& LocalRunner() const { return *_localRunner; }

  /// Shuts the runner down (every networked object is despawned on this client) and destroys the holder.
  void Shutdown(engine::net::ShutdownReason reason = engine::net::ShutdownReason::Ok);

  /// Only these templates are built for a spawn that arrives from the session; others are ignored, so a peer can
  /// never make this client build a screen or a car it did not ask for.
  static void AllowNetworkedTemplate(const std::string& templateName);

  // Receiver of the runner's events: every one is empty here but the shutdown, which destroys the holder.
  void OnShutdown(engine::net::NetworkRunner& runner, engine::net::ShutdownReason reason) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnSpawned(engine::net::NetworkRunner& runner, engine::net::NetworkObject& object) override;
  void OnDespawned(engine::net::NetworkRunner& runner, engine::net::NetworkObject& object) override;

  std::unique_ptr<engine::net::NetworkRunner> _localRunner;
  std::map<engine::net::ObjectId, engine::Ref<engine::GameObject>> _sceneObjects;
};

}  // namespace Multiplayer
