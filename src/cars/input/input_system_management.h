#pragma once
/// Owns the game's input actions and keeps the gamepad map enabled exactly while gamepad support is on and a
/// gamepad is connected; switches the tilt sensor on for tilt steering. It must stand in a scene before the
/// first ride, and brings up the driven car's gamepad input.
#include <memory>

#include "cars/input/input_master.h"
#include "engine/core/object.h"
#include "engine/input/input_events.h"
#include "engine/scene/component.h"

namespace engine {
struct InputDevice;
}

namespace Car::Management {

class DrivenCarEntityInput;

class InputSystemManagement : public engine::Component {
 public:
  static InputSystemManagement& Instance();

  const std::shared_ptr<InputMaster>& GetInputMaster() const { return _inputMaster; }

  /// Device changes: a gamepad added or back enables the map when support is on; the current one leaving
  /// disables it.
  void MonitorGamepad(const engine::InputDevice& device, engine::DeviceChange change);
  /// The support setting: off disables the map; on enables it when a gamepad is connected.
  void ProcessGamepadSupportSate(bool on);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<InputMaster> _inputMaster;
  engine::Ref<DrivenCarEntityInput> _drivenCarEntityInput;
  engine::SubscriptionId _deviceSubscription = 0;
  engine::SubscriptionId _settingSubscription = 0;
};

}  // namespace Car::Management
