/*
 * Keeps the registered players and their change event in one state object, fetched from the
 * engine's globals on every call, so the accessors hand out the same list that adding, removing
 * and lookup work on. Adding and removing alter the list first and raise the event afterwards, so
 * a listener that reads the list finds the new contents. Lookup may also shrink the list, but
 * raises no event.
 */
#include "online/players/player_manager.h"

#include <algorithm>

#include "engine/core/globals.h"
#include "engine/core/log.h"
#include "online/players/player.h"

namespace Multiplayer {

namespace {

struct Registry {
  std::vector<engine::Ref<Player>> players;
  engine::Event<> changed;
};

Registry& State() { return engine::Globals::Get<Registry>(); }

}  // namespace

std::vector<engine::Ref<Player>>& PlayerManager::allPlayers() { return State().players; }

engine::Event<>& PlayerManager::OnPayersListChanged() { return State().changed; }

void PlayerManager::AddPlayer(Player* player) {
  if (!player) return;
  engine::Log::Info("Player Added: {}", player->playerID());
  State().players.emplace_back(player);
  State().changed.Raise();
}

void PlayerManager::RemovePlayer(Player* player) {
  // A destroyed player is not erased here: its entry stays until Get walks over it or the registry
  // is reset.
  if (!player || player->destroyed()) return;
  auto& players = State().players;
  auto it =
      std::find_if(players.begin(), players.end(), [player](const engine::Ref<Player>& p) { return p == player; });
  if (it == players.end()) return;
  engine::Log::Info("Player Removed {}", player->playerID());
  players.erase(it);
  State().changed.Raise();
}

Player* PlayerManager::Get(engine::net::PlayerRef player) {
  auto& players = State().players;
  // Runs from the back so that erasing entry i leaves the indices still to visit unchanged.
  // Entries in front of the match are not checked.
  for (std::size_t i = players.size(); i-- > 0;) {
    Player* entry = players[i].get();
    if (!entry || entry->destroyed() || !entry->RootNetworkedObject() || !entry->RootNetworkedObject()->Object()) {
      engine::Log::Info("Removing null player");
      players.erase(players.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (entry->playerID() == player.playerId) return entry;
  }
  return nullptr;
}

void PlayerManager::ResetPlayerManager() {
  engine::Log::Info("Clearing Player Manager");
  State().players.clear();
  State().changed.Clear();
  State().changed.Add([] {});
}

}  // namespace Multiplayer
