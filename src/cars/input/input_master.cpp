/*
 * Loads the input actions from JSON and resolves the keyboard and gamepad maps, with six actions
 * each, into plain pointers. The asset owns the maps and actions, so these pointers are valid only
 * as long as it lives. Both constructors build the asset first and then run Find; Dispose frees
 * the asset and clears the pointers together.
 */
#include "cars/input/input_master.h"

#include "engine/assets/assets.h"
#include "engine/input/input_actions.h"

namespace Car::Management {
namespace {
engine::InputActionMap& MapOf(const engine::InputActionAsset& asset, const char* name) {
  engine::InputActionMap* map = asset.FindActionMap(name);
  // Failing here, with the name in the message, shows a wrong description at start-up instead of
  // as a null pointer when the action is first used.
  if (!map) throw engine::InputActionError(std::string("the input actions have no map ") + name);
  return *map;
}
engine::InputAction* ActionOf(const engine::InputActionMap& map, const char* name) {
  engine::InputAction* action = map.FindAction(name);
  if (!action) throw engine::InputActionError("the map " + map.name() + " has no action " + name);
  return action;
}
}  // namespace

InputMaster::InputMaster() : _asset(engine::InputActionAsset::FromJson(engine::Assets::ReadJson(kResourcePath))) {
  Find();
}

InputMaster::InputMaster(const InputDescription& description)
    : _asset(engine::InputActionAsset::FromJsonText(description.json)) {
  Find();
}

// Defined here because the header only declares InputActionAsset, and unique_ptr needs the
// complete type to delete it.
InputMaster::~InputMaster() = default;

// Stops at the first missing map or action. The exception leaves the constructor, so no
// InputMaster with only some of its pointers set can exist, and the asset already built is freed.
// A map or action renamed in the description must be renamed here too.
void InputMaster::Find() {
  m_CAR_INPUT_KEYBOARD = &MapOf(*_asset, "CAR_INPUT_KEYBOARD");
  m_CAR_INPUT_KEYBOARD_Throttle = ActionOf(*m_CAR_INPUT_KEYBOARD, "Throttle");
  m_CAR_INPUT_KEYBOARD_Brake = ActionOf(*m_CAR_INPUT_KEYBOARD, "Brake");
  m_CAR_INPUT_KEYBOARD_Handbrake = ActionOf(*m_CAR_INPUT_KEYBOARD, "Handbrake");
  m_CAR_INPUT_KEYBOARD_GearUp = ActionOf(*m_CAR_INPUT_KEYBOARD, "GearUp");
  m_CAR_INPUT_KEYBOARD_GearDown = ActionOf(*m_CAR_INPUT_KEYBOARD, "GearDown");
  m_CAR_INPUT_KEYBOARD_SteeringWheel = ActionOf(*m_CAR_INPUT_KEYBOARD, "SteeringWheel");
  m_CAR_INPUT_GAMEPAD = &MapOf(*_asset, "CAR_INPUT_GAMEPAD");
  m_CAR_INPUT_GAMEPAD_Throttle = ActionOf(*m_CAR_INPUT_GAMEPAD, "Throttle");
  m_CAR_INPUT_GAMEPAD_Brake = ActionOf(*m_CAR_INPUT_GAMEPAD, "Brake");
  m_CAR_INPUT_GAMEPAD_SteeringWheel = ActionOf(*m_CAR_INPUT_GAMEPAD, "SteeringWheel");
  m_CAR_INPUT_GAMEPAD_GearUp = ActionOf(*m_CAR_INPUT_GAMEPAD, "GearUp");
  m_CAR_INPUT_GAMEPAD_GearDown = ActionOf(*m_CAR_INPUT_GAMEPAD, "GearDown");
  m_CAR_INPUT_GAMEPAD_Handbrake = ActionOf(*m_CAR_INPUT_GAMEPAD, "Handbrake");
}

std::vector<engine::InputAction*> InputMaster::GetEnumerator() const {
  // After Dispose this gives an empty list instead of touching the freed asset.
  return _asset ? _asset->actions() : std::vector<engine::InputAction*>{};
}

void InputMaster::Dispose() {
  // The pointers cleared below lead into this asset, so none may be kept past this point. asset()
  // and the gamepad view must not be used afterwards, because they dereference what is now null.
  _asset.reset();
  m_CAR_INPUT_KEYBOARD = m_CAR_INPUT_GAMEPAD = nullptr;
  m_CAR_INPUT_KEYBOARD_Throttle = m_CAR_INPUT_KEYBOARD_Brake = m_CAR_INPUT_KEYBOARD_Handbrake = nullptr;
  m_CAR_INPUT_KEYBOARD_GearUp = m_CAR_INPUT_KEYBOARD_GearDown = m_CAR_INPUT_KEYBOARD_SteeringWheel = nullptr;
  m_CAR_INPUT_GAMEPAD_Throttle = m_CAR_INPUT_GAMEPAD_Brake = m_CAR_INPUT_GAMEPAD_SteeringWheel = nullptr;
  m_CAR_INPUT_GAMEPAD_GearUp = m_CAR_INPUT_GAMEPAD_GearDown = m_CAR_INPUT_GAMEPAD_Handbrake = nullptr;
}

// The view fetches the map through its InputMaster on each call and holds no map itself, so a copy
// of it is usable only while that InputMaster lives and is not disposed.
void InputMaster::CAR_INPUT_GAMEPADActions::Enable() const { Get().Enable(); }
void InputMaster::CAR_INPUT_GAMEPADActions::Disable() const { Get().Disable(); }
bool InputMaster::CAR_INPUT_GAMEPADActions::enabled() const { return Get().enabled(); }

}  // namespace Car::Management
