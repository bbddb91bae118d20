/*
 * Keeps the last session list received and rebuilds the room cards from it when a new list arrives
 * or the location filter changes. The filter is driven by closures in _mapSelections, one for each
 * selector title, so the two must be filled in the same order. Picking an item runs its closure,
 * which sets the filter fields and refreshes from the stored list without asking the network
 * again.
 */
#include "online/browser/available_game_session_list.h"

#include "engine/core/log.h"
#include "engine/core/text_format.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "online/browser/game_session_info_card_ui.h"
#include "online/network/multiplayer_content.h"
#include "online/network/network_session_launcher.h"
#include "online/text_case.h"

namespace Multiplayer {

void AvailableGameSessionList::OnEnable() { ConfigureMapsToSelection(); }

void AvailableGameSessionList::OnDestroy() {
  // The launcher may no longer exist at teardown, so it is looked up and tested instead of
  // assumed.
  if (NetworkSessionLauncher* holder = NetworkSessionLauncher::FindInstance()) {
    holder->LocalRunner().RemoveCallbacks(*this);
  }
}

void AvailableGameSessionList::ClearSessionList() {
  // Only the stored data is emptied: the cards stay until the next refresh, and an absent list
  // stays absent.
  if (lastUpdatedSessionList) lastUpdatedSessionList->clear();
}

void AvailableGameSessionList::OnShutdown(engine::net::NetworkRunner&, engine::net::ShutdownReason) {
  lastUpdatedSessionList.reset();
}

void AvailableGameSessionList::OnSessionListUpdated(engine::net::NetworkRunner&,
                                                    const std::vector<engine::net::SessionInfo>& sessions) {
  // Set here because the refresh returns early on an empty list without touching the label. For a
  // list with sessions, the refresh sets it again from the number of cards made.
  if (noActiveRoomsLabel) noActiveRoomsLabel->SetActive(sessions.empty());
  lastUpdatedSessionList = sessions;
  RefreshGameSessionsList(lastUpdatedSessionList);
  engine::Log::Info("Received session list");
}

void AvailableGameSessionList::ConfigureMapsToSelection() {
  _mapSelections.clear();
  std::vector<std::string> titles;
  titles.emplace_back("All");
  _mapSelections.emplace_back([this] {
    _showAllMaps = true;
    RefreshGameSessionsList(lastUpdatedSessionList);
  });
  for (const auto& [id, location] : MultiplayerMaps::Instance().locations) {
    titles.push_back(ToUpperInvariant(location.locationName));
    // The id is copied into the closure, which outlives this loop and its bindings.
    _mapSelections.emplace_back([this, id = id] {
      _showAllMaps = false;
      _filteredLocationGUID = id;
      RefreshGameSessionsList(lastUpdatedSessionList);
    });
  }
  if (mapsSelector) {
    mapsSelector->items = titles;
    // This runs on every enable, so the earlier handler is removed first; otherwise handlers would
    // pile up and one change would refresh several times.
    mapsSelector->onValueChanged.RemoveAll(*this);
    mapsSelector->onValueChanged.Add(*this, [this](int i) { SelectMap(i); });
    mapsSelector->SetIndex(0, false);
  }
  // Each enable returns the filter to "All", whatever was chosen before.
  SelectMap(0);
  RefreshGameSessionsList(lastUpdatedSessionList);
}

void AvailableGameSessionList::SelectMap(int index) {
  if (index >= 0 && index < static_cast<int>(_mapSelections.size())) _mapSelections[index]();
}

void AvailableGameSessionList::RefreshGameSessionsList(
    const std::optional<std::vector<engine::net::SessionInfo>>& list) {
  if (!gameSessionUIRootGO) return;
  for (engine::Transform* child : gameSessionUIRootGO->transform().children()) engine::Destroy(child->gameObject());
  if (!list || list->empty()) return;

  const std::string& cardTemplate = MultiplayerResources::Instance().gameSessionInfoUI;
  int n = 0;
  for (const engine::net::SessionInfo& session : *list) {
    const std::string* map = session.Property("map");
    const std::string* name = session.Property("roomName");
    // Under a location filter, a session without a "map" property is skipped. Under "All" it
    // passes this test but is dropped below, as it yields no location.
    if (!_showAllMaps && (!map || *map != _filteredLocationGUID)) continue;
    // A room on a location this version does not offer cannot be joined: it gets no card.
    const MultiplayerLocation* location = map ? MultiplayerMaps::Instance().GetLocationInfo(*map) : nullptr;
    if (!location) continue;

    engine::GameObject& cardObject = engine::Templates::Instantiate(cardTemplate, &gameSessionUIRootGO->transform());
    cardObject.SetName("room-card-" + std::to_string(n));
    ++n;
    auto* card = cardObject.GetComponentInChildren<GameSessionInfoCard_UI>(true);
    if (!card) continue;
    card->sessionInfo = session;
    // Dereferencing is valid here: a location was found, so the property exists.
    card->targetLocation = *map;
    // The counter has already moved on, so the first card reads "#1" while its objects are named
    // room-card-0 and room-0.
    if (card->index) card->index->SetFormatted("#{0}", n);
    // Room names come from other players: shown as typed, never read as tags, with what could break the card
    // (line breaks, control and direction characters) written out.
    if (card->roomName) card->roomName->SetPlainText(name ? engine::PrintableText(*name) : std::string());
    if (card->locationName) card->locationName->SetPlainText(ToUpperInvariant(location->locationName));
    if (card->playersCount) card->playersCount->SetFormatted("{0}/{1}", session.playerCount, session.maxPlayers);
    if (auto* button = cardObject.GetComponentInChildren<engine::Button>(true)) {
      // The card is the join button: named by its place in the list, and greyed out when the room is full.
      button->gameObject().SetName("room-" + std::to_string(n - 1));
      button->interactable = session.playerCount < session.maxPlayers;
    }
  }
  // Counts cards, not sessions: three rooms that are all filtered out still bring up the label.
  if (noActiveRoomsLabel) noActiveRoomsLabel->SetActive(n == 0);
}

}  // namespace Multiplayer
