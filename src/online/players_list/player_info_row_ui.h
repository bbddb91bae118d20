#pragma once
/// One row of the in-session players list: the nickname, the car's name and an indicator that turns to the idle
/// colour after a second without news from a remote player and back with the next news.
#include <cstdint>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Multiplayer {

class Player;

class PlayerInfoRow_UI : public engine::Component {
 public:
  static constexpr float kIdleSeconds = 1.0F;

  engine::Color isAfkColor{0.45F, 0.45F, 0.47F, 1};
  engine::Color isNotAfkColor{0.3F, 0.9F, 0.45F, 1};
  engine::Ref<engine::Image> afkIndicator;
  engine::Ref<engine::Text> playerNameText;
  engine::Ref<engine::Text> playerCarNameText;
  engine::Ref<Player> currentPlayer;

  void SetInfo(Player* targetPlayer);

 protected:
  void LateUpdate() override;

 private:
  float _tempTime = 0;  // s without news
  std::int32_t _lastTickCopy = 0;
};

}  // namespace Multiplayer
