/*
 * Owns the shared input actions and switches the gamepad map on and off. Two events drive it: a
 * pad coming or going, and a change of the gamepad setting. Each handler checks the other
 * condition before enabling, so the map goes on only when support is on and a pad is there,
 * whichever comes first.
 */
#include "cars/input/input_system_management.h"

#include "app_services/settings/game_settings.h"
#include "cars/input/driven_car_entity_input.h"
#include "engine/core/globals.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/single_instance.h"

namespace Car::Management {

InputSystemManagement& InputSystemManagement::Instance() { return engine::Instance<InputSystemManagement>(); }

void InputSystemManagement::Awake() {
  engine::DontDestroyOnLoad(transform().root().gameObject());
  engine::Globals::Get<engine::InstanceSlot<InputSystemManagement>>().instance = this;
  // Made before the subscriptions below, because both handlers use it.
  _inputMaster = std::make_shared<InputMaster>();
  if (engine::Input::hasAccelerometer()) engine::Input::EnableAccelerometer(true);
  if (engine::Input* input = engine::Input::Current()) {
    _deviceSubscription = input->onDeviceChange.Add(
        *this,
        [this](const engine::InputDevice& device, engine::DeviceChange change) { MonitorGamepad(device, change); });
  }
  _settingSubscription =
      Settings::GameSettings::OnGamepadSupportChanged().Add(*this, [this](bool on) { ProcessGamepadSupportSate(on); });
}

// Fetched in Start, once Awake has made the actions, because DrivenCarEntityInput's own Start asks
// this object for them.
void InputSystemManagement::Start() { _drivenCarEntityInput = &DrivenCarEntityInput::Instance(); }

void InputSystemManagement::OnDestroy() {
  // The input system may already be gone when this object is destroyed, so it is checked again
  // rather than assumed from Awake.
  if (engine::Input* input = engine::Input::Current()) input->onDeviceChange.Remove(_deviceSubscription);
  Settings::GameSettings::OnGamepadSupportChanged().Remove(_settingSubscription);
  // That object keeps itself across scene loads, so a scene change would not remove it; it is
  // destroyed along with the actions' owner.
  if (_drivenCarEntityInput) engine::Destroy(_drivenCarEntityInput->gameObject());
}

void InputSystemManagement::MonitorGamepad(const engine::InputDevice& device, engine::DeviceChange change) {
  if (device.kind != engine::DeviceKind::Gamepad) return;
  switch (change) {
    case engine::DeviceChange::Added:
    case engine::DeviceChange::Reconnected:
      engine::Log::Info("Gamepad is added");
      if (Settings::GameSettings::GetGamepadSupport()) _inputMaster->CAR_INPUT_GAMEPAD().Enable();
      break;
    case engine::DeviceChange::Disconnected: {
      const engine::Gamepad* current = engine::Input::currentGamepad();
      // Only the loss of the current pad turns the map off. If pad 1 is current and pad 2 drops
      // out, the ids differ and pad 1 goes on driving.
      if (current && current->deviceId == device.deviceId) _inputMaster->CAR_INPUT_GAMEPAD().Disable();
      break;
    }
  }
}

void InputSystemManagement::ProcessGamepadSupportSate(bool on) {
  // Turning support off disables the map at once. Turning it on with no connected pad changes
  // nothing yet; MonitorGamepad enables the map when a pad is added or reconnected.
  if (!on) {
    _inputMaster->CAR_INPUT_GAMEPAD().Disable();
  } else if (const engine::Gamepad* current = engine::Input::currentGamepad(); current && current->connected) {
    _inputMaster->CAR_INPUT_GAMEPAD().Enable();
  }
}

}  // namespace Car::Management
