#pragma once
/// The start arguments of a new online session and the name of the lobby that this version of the game lists.
#include <string>

#include "engine/net/network_runner.h"

namespace Multiplayer {

class GameArgsCreator {
 public:
  /// "RodeZuzov_Alpha_" followed by the application version: other versions never see our sessions.
  static std::string GetCustomLobbyName();
  /// Shared mode, a random 22-character session name, the properties "map" then "roomName", our lobby.
  static engine::net::StartGameArgs Create(const std::string& roomName, const std::string& locationGUID);
};

}  // namespace Multiplayer
