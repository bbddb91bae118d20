#pragma once
/// Turns the gamepad's actions into the driven car's driver inputs: triggers to the pedals, a face button to the
/// handbrake, two to gear shifts, and the left stick to a steering value that moves at most 3 units a second.
/// It follows every change of the driven car.
#include <memory>

#include "engine/core/object.h"
#include "engine/scene/component.h"

class VehiclePhysics;

namespace engine {
class InputAction;
}

namespace Car::Management {

class CarEntityReader;
class InputMaster;

class DrivenCarEntityInput : public engine::Component {
 public:
  /// Steering units per second the stick's value is followed at.
  static constexpr float kSteeringSpeed = 3;

  static DrivenCarEntityInput& Instance();

  void ChangeCarPhysicsReference(CarEntityReader* reader);
  void OnGamepadSupportChanged(bool value);

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void AttachHandlers();

  std::shared_ptr<InputMaster> _inputMaster;
  bool _gamepadIsSupport = false;
  bool _drivenCarIsSet = false;
  bool _isSteering = false;
  float _steerInput = 0;
  engine::Ref<VehiclePhysics> drivenCarPhysics;

  engine::SubscriptionId _carSubscription = 0;
  engine::SubscriptionId _settingSubscription = 0;
};

}  // namespace Car::Management
