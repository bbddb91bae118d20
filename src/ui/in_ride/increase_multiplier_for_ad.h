#pragma once
/// The in-ride offer of drift rides: once the combo multiplier has reached its maximum, the player may watch a
/// non-skippable ad to raise the maximum to 10 for the rest of the session. Skipped once, it is not offered again
/// on this screen.
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace Gameplay::Scoring {
class DriftPointsCollecting;
}
namespace Gameplay::Sessions {
class RodeZuzovRideModeSceneBehaviour;
}

namespace InRideUI {

class IncreaseMultiplierForAd : public engine::Component {
 public:
  engine::Ref<Gameplay::Sessions::RodeZuzovRideModeSceneBehaviour> rideModeSceneBehaviour;
  engine::Ref<Gameplay::Scoring::DriftPointsCollecting> driftPointsCollecting;
  engine::Ref<engine::GameObject> offerPanel;

  /// The offer's two buttons.
  void OnOfferAccepted();
  void OnOfferSkipped();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnMaxMultiplierReached();
  void ShowOffer();
  void CloseOffer();
  /// Holds the car where it is while the ad plays in a session that keeps full speed.
  void FreezeCar(bool frozen);
  void CloseStep();

  bool _offerWasSkippedOnce = false;
};

}  // namespace InRideUI
