/*
 * Fills the location selector once, proposes a room name on each enable, and launches a ride in a
 * new shared session from the two choices. The selector items and _locationIds are built in the
 * same order, so an item's index finds its id.
 */
#include "online/browser/new_game_session_creator.h"

#include <algorithm>
#include <cctype>

#include "online/network/game_args_creator.h"
#include "online/network/multiplayer_content.h"
#include "online/players/online_game.h"
#include "online/text_case.h"

namespace Multiplayer {

void NewGameSessionCreator::Awake() {
  _locationIds.clear();
  std::vector<std::string> titles;
  for (const auto& [id, location] : MultiplayerMaps::Instance().locations) {
    _locationIds.push_back(id);
    titles.push_back(ToUpperInvariant(location.locationName));
  }
  if (mapsSelector) {
    mapsSelector->items = titles;
    mapsSelector->onValueChanged.Add(*this, [this](int i) {
      if (i >= 0 && i < static_cast<int>(_locationIds.size())) _targetLocation = _locationIds[i];
    });
    mapsSelector->SetIndex(0, false);
  }
  // Set directly, so the first location is the target even without a selector; with no locations
  // it stays empty.
  if (!_locationIds.empty()) _targetLocation = _locationIds.front();
}

void NewGameSessionCreator::OnEnable() {
  if (roomName) roomName->SetText(DefaultRoomName());
}

std::string NewGameSessionCreator::GetRoomNumber() const {
  if (!availableGameSessionList || !availableGameSessionList->lastUpdatedSessionList ||
      availableGameSessionList->lastUpdatedSessionList->empty()) {
    return "1";
  }
  // With three rooms listed the next is "4". The number only labels the room: the session itself
  // gets a random name.
  return std::to_string(availableGameSessionList->lastUpdatedSessionList->size() + 1);
}

void NewGameSessionCreator::LaunchNewGameSession() {
  std::string name = roomName ? roomName->text() : std::string();
  // True for an empty name too. The unsigned char parameter matters, as isspace is undefined for
  // negative values.
  const bool blank = std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c) != 0; });
  if (blank) name = DefaultRoomName();
  if (name.find("fuck") != std::string::npos || name.find("dick") != std::string::npos) name = DefaultRoomName();
  engine::net::StartGameArgs args = GameArgsCreator::Create(name, _targetLocation);
  OnlineGame::Rides().LaunchRide(_targetLocation, std::move(args));
}

}  // namespace Multiplayer
