#pragma once
/// Applies the car-physics boosters to the driven car when a ride session starts, and gives the car its own
/// values back when the ride's scene goes, so a booster never outlasts the ride it was applied in.
#include <optional>

#include "cars/configuring/on_visible_car_changed_behaviour.h"
#include "engine/core/object.h"

namespace Gameplay::Boosters {

class CarPhysicsBoostersProcessor : public Car::Management::OnVisibleCarChangedBehaviour {
 public:
  /// The registered instance, else the first in the loaded scenes, else a new one; it survives scene loads.
  static CarPhysicsBoostersProcessor& Instance();

  /// While the engine-power booster is active: the driven car's engine torque times its factor, from the base.
  void ProcessEnginePowerBooster();
  /// While the drift-control booster is active and the drift preset is selected: full traction-helper strength.
  void ProcessDriftControllingBooster();
  /// Gives the boosted car its own engine torque and traction-helper strength back.
  void RestoreCarPhysics();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  /// The car the boosts were applied to, and what it had before.
  engine::Ref<Car::Management::CarEntityReader> _boostedCar;
  bool _engineBoosted = false;
  std::optional<float> _tractionHelperStrengthBefore;
};

}  // namespace Gameplay::Boosters
