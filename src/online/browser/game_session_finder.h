#pragma once
/// The session browser: entering joins the game's lobby (the controls wait behind a busy indicator meanwhile) and
/// the room list follows the lobby from then on; leaving shuts the runner down.
#include "engine/core/routine.h"
#include "engine/net/network_runner.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "online/browser/available_game_session_list.h"

namespace Multiplayer {

class GameSessionFinder : public engine::Component {
 public:
  engine::Ref<engine::CanvasGroup> rootCanvasGroup;
  engine::Ref<AvailableGameSessionList> availableGameSessionList;
  engine::Ref<engine::GameObject> loopProgressBar;

  void Enter();
  void Exit();

 private:
  engine::Routine JoinLobby();
};

}  // namespace Multiplayer
