#pragma once
/// The state of the online ride under way: whether the local player has been spawned (the online loading screen
/// dissolves then) and that player.
#include "engine/core/object.h"

namespace Multiplayer {

class Player;

class RodeZuzovRideManager {
 public:
  /// True from the local player's spawn until the session shuts down.
  static bool IsInitialized();
  static Player* localPlayerInstance();

  /// Spawns the local player and marks the ride initialised.
  static void Initialize();
  /// Spawns the player template through the runner; the player publishes itself as it spawns.
  static void CreateBasePlayer();

 private:
  friend class RodeZuzovNetworkLifecycle;
  friend class RodeZuzovRideLauncher;
  static void SetInitialized(bool value);
};

}  // namespace Multiplayer
