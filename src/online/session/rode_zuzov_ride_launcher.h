#pragma once
/// The start of an online free-drift ride, once its location has loaded: the drift physics preset, the session,
/// and, when connected, the local player and the timed free-drift session around it.
#include "engine/net/network_runner.h"

namespace Multiplayer {

class RodeZuzovRideLauncher {
 public:
  /// Called once per online ride, after the location scene has loaded, with the ride's start arguments.
  static void Initialize(engine::net::StartGameArgs& args);
  /// What runs when the session has connected: spawn, ready, and the gameplay screen with its timed session.
  static void OnConnectedToServer(engine::net::NetworkRunner& runner);
  /// Leaving the ride: the runner is shut down and its holder destroyed.
  static void OnExit();
  /// The session length: the balance's online ride length in seconds, or 600 when it is exactly 0.
  static float SessionDuration();
};

/// Another way in: the ride launcher's online launch by location id.
class SessionLauncher {
 public:
  static void LaunchRodeZuzovRide(engine::net::StartGameArgs args, const std::string& sceneGUID);
};

}  // namespace Multiplayer
