/*
 * Mirrors the player registry as rows on screen. Each registry change, and each time the list is
 * enabled, destroys the old row objects and instantiates new ones, so a row never has to be
 * matched to a player again. A row takes its texts once, when it is filled, and from then on
 * updates only its indicator, by watching the tick of the last state received for its player.
 */
#include <algorithm>

#include "app_services/ui_shared/ui_resources.h"
#include "engine/core/text_format.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "engine/scene/transform.h"
#include "online/players/player.h"
#include "online/players/player_manager.h"
#include "online/players_list/player_info_row_ui.h"
#include "online/players_list/players_list_in_the_room.h"
#include "online/text_case.h"

namespace Multiplayer {

// ---- list -----------------------------------------------------------------------------------------------------

void PlayersListInTheRoom::Start() {
  _subscription = PlayerManager::OnPayersListChanged().Add(*this, [this] { PlayersListChanged(); });
}

// The listener captures this component, so it has to leave the event before the component is gone.
void PlayersListInTheRoom::OnDestroy() { PlayerManager::OnPayersListChanged().Remove(_subscription); }

// Start only subscribes and builds no rows; enabling builds them from whatever is registered by
// then.
void PlayersListInTheRoom::OnEnable() { PlayersListChanged(); }

void PlayersListInTheRoom::PlayersListChanged() {
  if (playersInfoSpawnTransform) {
    for (engine::Transform* child : playersInfoSpawnTransform->transform().children()) {
      engine::Destroy(child->gameObject());
    }
  }
  playerInfoRowUis.clear();
  const auto& players = PlayerManager::allPlayers();
  if (players.empty()) return;
  for (const engine::Ref<Player>& player : players) {
    // An entry whose player has been destroyed reads as none and gets no row.
    if (player) CreatePlayerRow(player.get());
  }
}

void PlayersListInTheRoom::CreatePlayerRow(Player* player) {
  if (!playersInfoSpawnTransform) return;
  engine::GameObject& rowObject = engine::Templates::Instantiate(UIShared::UIResources::Instance().playerInfoRow,
                                                                 &playersInfoSpawnTransform->transform());
  auto* row = rowObject.GetComponentInChildren<PlayerInfoRow_UI>(true);
  if (!row) return;
  playerInfoRowUis.emplace_back(row);
  row->SetInfo(player);
}

// ---- row ------------------------------------------------------------------------------------------------------

void PlayerInfoRow_UI::SetInfo(Player* targetPlayer) {
  // A target that is not null must be spawned, because PlayerName throws otherwise. A null target
  // blanks both texts.
  currentPlayer = targetPlayer;
  // Nicknames come from other players: drawn as typed, never read as colour tags.
  if (playerNameText)
    playerNameText->SetPlainText(targetPlayer ? engine::PrintableText(targetPlayer->PlayerName().ToString()) : "");
  // Read once: a car assigned to the player later shows up only when the row is filled again.
  const Car::Management::CarEntity* car = targetPlayer ? targetPlayer->currentCarEntityReader.carEntity : nullptr;
  if (playerCarNameText) playerCarNameText->SetPlainText(car ? ToUpperInvariant(car->carName) : std::string());
  if (afkIndicator) afkIndicator->color = isNotAfkColor;
}

void PlayerInfoRow_UI::LateUpdate() {
  Player* player = currentPlayer.get();
  if (!player || !player->IsSpawned()) return;
  engine::net::NetworkObject* object = player->Object();
  if (!object || object->HasStateAuthority()) return;  // the local player's own row stays active
  // Before the first state the runner reports -1: that is no news either.
  const auto received = static_cast<std::int32_t>(std::max<std::int64_t>(0, object->LastReceivedTick()));
  // Both sides start from 0, so a remote player without a first state counts as silent: -1 is
  // raised to 0, equals the stored 0, and the time runs.
  const std::int32_t seen = _lastTickCopy < 0 ? 0 : _lastTickCopy;
  if (received == seen) {
    // The time is tested before it grows. With frames of 0.25 s, four silent frames bring it to
    // 1.0 and the fifth changes the colour.
    if (_tempTime >= kIdleSeconds) {
      if (afkIndicator) afkIndicator->color = isAfkColor;
    } else {
      _tempTime += engine::Time::deltaTime();
    }
  } else {
    _lastTickCopy = received;
    if (afkIndicator) afkIndicator->color = isNotAfkColor;
    _tempTime = 0;
  }
}

}  // namespace Multiplayer
