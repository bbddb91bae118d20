#pragma once
/// The gate in front of online play on the garage screen: while an ad is loaded that the player has not yet
/// watched for it, the multiplayer button is locked and a panel offers the ad in exchange for access.
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"

namespace Multiplayer {

class MultiplayerAccessResolver : public engine::Component {
 public:
  engine::Ref<engine::Button> multiplayerButton;
  engine::Ref<engine::GameObject> getAccessPanel;

  /// True after the player has closed an ad shown by this gate; cleared whenever the gate opens without one.
  bool HasAccess() const { return _hasAccess; }

  /// The panel's button: shows the video ad, else an interstitial, else opens at once.
  void GetAccess();

 protected:
  void OnEnable() override;

 private:
  void WatchAdToGetAccess();
  void GiveAccess(bool hasWatchedAd);

  bool _hasAccess = false;
};

}  // namespace Multiplayer
