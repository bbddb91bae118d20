#pragma once
/// The players of the online session on the gameplay screen: one row per registered player, rebuilt whenever the
/// registry changes.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace Multiplayer {

class PlayerInfoRow_UI;
class Player;

class PlayersListInTheRoom : public engine::Component {
 public:
  engine::Ref<engine::GameObject> playersInfoSpawnTransform;
  std::vector<engine::Ref<PlayerInfoRow_UI>> playerInfoRowUis;

  /// Rebuilds every row from the registry, in its order.
  void PlayersListChanged();
  void CreatePlayerRow(Player* player);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  engine::SubscriptionId _subscription = 0;
};

}  // namespace Multiplayer
