#pragma once
/// The players of the online session whose cars are ready on this client, in the order they were registered. The
/// in-session players list shows it; the session uses it to find the player who left.
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/net/network_object.h"

namespace Multiplayer {

class Player;

class PlayerManager {
 public:
  /// The registry itself, not a copy. An entry reads as none once its player has been destroyed.
  static std::vector<engine::Ref<Player>>& allPlayers();
  /// Raised after every add and every remove.
  static engine::Event<>& OnPayersListChanged();

  /// Appends, also a player already registered.
  static void AddPlayer(Player* player);
  /// Removes the first entry of the player; nothing for a missing player or one not registered.
  static void RemovePlayer(Player* player);
  /// The last registered player of that player id, dropping destroyed entries on the way; none without one.
  static Player* Get(engine::net::PlayerRef player);
  /// Empties the registry; every listener is dropped.
  static void ResetPlayerManager();
};

}  // namespace Multiplayer
