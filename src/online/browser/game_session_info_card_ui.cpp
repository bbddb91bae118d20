/*
 * Joins the existing session stored in the card, going through the same ride launch as a newly
 * created room.
 */
#include "online/browser/game_session_info_card_ui.h"

#include "online/network/game_args_creator.h"
#include "online/players/online_game.h"

namespace Multiplayer {

void GameSessionInfoCard_UI::JoinToGameSession() {
  // The count is the one copied when the card was built.
  if (sessionInfo.playerCount >= sessionInfo.maxPlayers) return;
  engine::net::StartGameArgs args;
  args.gameMode = engine::net::GameMode::Shared;
  args.sessionName = sessionInfo.name;
  args.customLobbyName = GameArgsCreator::GetCustomLobbyName();
  OnlineGame::Rides().LaunchRide(targetLocation, std::move(args));
}

}  // namespace Multiplayer
