#pragma once
/// One room card of the session browser: its number, name, location and players, and the join.
#include <string>

#include "engine/net/network_runner.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace Multiplayer {

class GameSessionInfoCard_UI : public engine::Component {
 public:
  engine::net::SessionInfo sessionInfo;
  std::string targetLocation;  // the session's "map"
  engine::Ref<engine::Text> index;
  engine::Ref<engine::Text> roomName;
  engine::Ref<engine::Text> locationName;
  engine::Ref<engine::Text> playersCount;

  /// Joins the room unless it is full.
  void JoinToGameSession();
};

}  // namespace Multiplayer
