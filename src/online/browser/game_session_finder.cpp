/*
 * Entering subscribes the room list to the runner before starting the lobby join, so a list
 * delivered right after joining is not missed. JoinLobby then runs as a routine that holds the
 * controls disabled until the join task is done. Leaving empties the stored list and shuts the
 * runner down.
 */
#include "online/browser/game_session_finder.h"

#include "engine/core/log.h"
#include "online/network/game_args_creator.h"
#include "online/network/network_session_launcher.h"
#include "online/session/start_failure.h"
#include "platform/alerts/native_alert.h"

namespace Multiplayer {

void GameSessionFinder::Enter() {
  engine::net::NetworkRunner& runner = NetworkSessionLauncher::Instance().LocalRunner();
  if (availableGameSessionList) runner.AddCallbacks(*availableGameSessionList, *availableGameSessionList);
  StartRoutine(JoinLobby());
}

engine::Routine GameSessionFinder::JoinLobby() {
  if (rootCanvasGroup) rootCanvasGroup->interactable = false;
  if (loopProgressBar) loopProgressBar->SetActive(true);

  const engine::net::NetworkTaskHandle join =
      NetworkSessionLauncher::Instance().LocalRunner().JoinSessionLobby(GameArgsCreator::GetCustomLobbyName());
  // The handle is captured by value, so the predicate does not depend on a local of this routine.
  auto joined = [join] { return join->IsDone(); };
  co_await engine::WaitUntil(joined);

  // The controls come back before the result is examined, so a failed join does not leave the
  // screen locked.
  if (loopProgressBar) loopProgressBar->SetActive(false);
  if (rootCanvasGroup) rootCanvasGroup->interactable = true;
  if (join->Result().ok) {
    engine::Log::Info("Joined to lobby");
  } else {
    const engine::net::ShutdownReason reason = join->Result().shutdownReason;
    engine::Log::Error("Failed to Start: {}", engine::net::ToString(reason));
    // A server that turned this player away for a limit would otherwise look like one without rooms.
    if (IsRefusalForALimit(reason))
      platform::NativeAlerts::Show({"ONLINE", StartFailureText(reason), {{"OK", nullptr}}});
  }
}

void GameSessionFinder::Exit() {
  if (availableGameSessionList) availableGameSessionList->ClearSessionList();
  if (NetworkSessionLauncher* holder = NetworkSessionLauncher::FindInstance()) holder->Shutdown();
}

}  // namespace Multiplayer
