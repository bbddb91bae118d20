#pragma once
/// The game's input actions, built from the description "Input/InputMaster": a gamepad map, which drives the
/// driven car, and a keyboard map, which is defined but never enabled (keys reach the car through the on-screen
/// controls and the tilt instead).
#include <memory>
#include <vector>

namespace engine {
class InputAction;
class InputActionAsset;
class InputActionMap;
}  // namespace engine

namespace Car::Management {

/// A description as JSON text, for building the actions from something other than the content file.
struct InputDescription {
  const char* json;
};

class InputMaster {
 public:
  static constexpr const char* kResourcePath = "Input/InputMaster";

  /// The callback-interface slots; they have no members.
  class ICAR_INPUT_KEYBOARDActions {};
  class ICAR_INPUT_GAMEPADActions {};

  /// A view of the gamepad map.
  struct CAR_INPUT_GAMEPADActions {
    InputMaster* m_Wrapper;
    engine::InputAction& Throttle() const { return *m_Wrapper->m_CAR_INPUT_GAMEPAD_Throttle; }
    engine::InputAction& Brake() const { return *m_Wrapper->m_CAR_INPUT_GAMEPAD_Brake; }
    engine::InputAction& SteeringWheel() const { return *m_Wrapper->m_CAR_INPUT_GAMEPAD_SteeringWheel; }
    engine::InputAction& GearUp() const { return *m_Wrapper->m_CAR_INPUT_GAMEPAD_GearUp; }
    engine::InputAction& GearDown() const { return *m_Wrapper->m_CAR_INPUT_GAMEPAD_GearDown; }
    engine::InputAction& Handbrake() const { return *m_Wrapper->m_CAR_INPUT_GAMEPAD_Handbrake; }
    engine::InputActionMap& Get() const { return *m_Wrapper->m_CAR_INPUT_GAMEPAD; }
    void Enable() const;
    void Disable() const;
    bool enabled() const;
  };

  /// Builds the actions from the description; throws engine::InputActionError when a map or action is missing.
  InputMaster();
  explicit InputMaster(const InputDescription& description);
  ~InputMaster();
  InputMaster(const InputMaster&) = delete;
  InputMaster& operator=(const InputMaster&) = delete;

  engine::InputActionAsset& asset() const { return *_asset; }
  CAR_INPUT_GAMEPADActions CAR_INPUT_GAMEPAD() { return {this}; }
  /// Every action of the asset, in order.
  std::vector<engine::InputAction*> GetEnumerator() const;
  /// Destroys the asset; the actions are gone afterwards.
  void Dispose();

 private:
  void Find();

  std::unique_ptr<engine::InputActionAsset> _asset;
  engine::InputActionMap* m_CAR_INPUT_KEYBOARD = nullptr;
  ICAR_INPUT_KEYBOARDActions* m_CAR_INPUT_KEYBOARDActionsCallbackInterface = nullptr;
  engine::InputAction* m_CAR_INPUT_KEYBOARD_Throttle = nullptr;
  engine::InputAction* m_CAR_INPUT_KEYBOARD_Brake = nullptr;
  engine::InputAction* m_CAR_INPUT_KEYBOARD_Handbrake = nullptr;
  engine::InputAction* m_CAR_INPUT_KEYBOARD_GearUp = nullptr;
  engine::InputAction* m_CAR_INPUT_KEYBOARD_GearDown = nullptr;
  engine::InputAction* m_CAR_INPUT_KEYBOARD_SteeringWheel = nullptr;
  engine::InputActionMap* m_CAR_INPUT_GAMEPAD = nullptr;
  ICAR_INPUT_GAMEPADActions* m_CAR_INPUT_GAMEPADActionsCallbackInterface = nullptr;
  engine::InputAction* m_CAR_INPUT_GAMEPAD_Throttle = nullptr;
  engine::InputAction* m_CAR_INPUT_GAMEPAD_Brake = nullptr;
  engine::InputAction* m_CAR_INPUT_GAMEPAD_SteeringWheel = nullptr;
  engine::InputAction* m_CAR_INPUT_GAMEPAD_GearUp = nullptr;
  engine::InputAction* m_CAR_INPUT_GAMEPAD_GearDown = nullptr;
  engine::InputAction* m_CAR_INPUT_GAMEPAD_Handbrake = nullptr;
};

}  // namespace Car::Management
