#include "play/game_state.h"

namespace play {

void AddGameState(nlohmann::json& dump) {
  // The wallet and the car controllers join as the game's services and cars come in.
  dump["credits"] = 0;
  dump["cars"] = nlohmann::json::array();
}

}  // namespace play
