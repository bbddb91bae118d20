#pragma once
/// Named action maps read from a JSON description, so that bindings are data: an action ("Throttle") is fed by
/// bindings to controls ("<Gamepad>/rightTrigger") and tells its listeners when it is performed and canceled,
/// with the control's value. A map does nothing until it is enabled.
///
/// The description: {"name", "maps": [{"name", "id", "actions": [{"name", "type", "id", "expectedControlType",
/// "processors", "interactions", "initialStateCheck"}], "bindings": [{"name", "id", "path", "interactions",
/// "processors", "groups", "action", "isComposite", "isPartOfComposite"}]}], "controlSchemes": []}. A composite
/// binding ("path": "1DAxis") is followed by its parts ("name": "negative" / "positive"), each with
/// "isPartOfComposite". Action types: "Value" (performed on every change while off zero, canceled on return to
/// zero), "Button" (performed when pressed past half way, canceled when released), "PassThrough" (performed on
/// every change). Control paths: "<Keyboard>/<key>" ("w", "space", "leftShift", "upArrow"...) and
/// "<Gamepad>/<control>" ("leftStick/x", "rightTrigger", "buttonSouth", "dpad/up"...); a gamepad binding follows
/// the current gamepad.
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace engine {

/// A description that cannot be read: malformed, an unknown control path, type or composite.
class InputActionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class InputActionType { Value, Button, PassThrough };

struct InputBinding {
  std::string name;  // composite parts: "negative", "positive"
  std::string id;
  std::string path;
  std::string action;
  bool isComposite = false;
  bool isPartOfComposite = false;
};

class InputActionMap;

class InputAction {
 public:
  /// What a listener is told.
  struct CallbackContext {
    const InputAction* action = nullptr;
    float value = 0;
    float ReadValue() const { return value; }
  };

  InputAction(InputActionMap& map, std::string name, std::string id, InputActionType type,
              std::string expectedControlType, bool initialStateCheck);
  InputAction(const InputAction&) = delete;
  InputAction& operator=(const InputAction&) = delete;

  const std::string& name() const { return _name; }
  const std::string& id() const { return _id; }
  InputActionType type() const { return _type; }
  const std::string& expectedControlType() const { return _expectedControlType; }
  bool initialStateCheck() const { return _initialStateCheck; }
  InputActionMap& actionMap() const { return *_map; }
  const std::vector<InputBinding>& bindings() const { return _bindings; }
  bool enabled() const;

  /// The bound controls' value now: the strongest binding wins (a 1D axis gives positive minus negative).
  float ReadValue() const;
  /// Performed and not yet canceled.
  bool IsPressed() const { return _phase == Phase::Performed; }

  Event<const CallbackContext&> started;  // first moved off zero
  Event<const CallbackContext&> performed;
  Event<const CallbackContext&> canceled;

 private:
  friend class InputActionMap;
  friend class InputActionAsset;
  struct Source;  // a resolved binding
  enum class Phase { Waiting, Started, Performed };

  void AddBinding(InputBinding binding);
  void OnEnabled();
  void OnDisabled();
  void Update();

  InputActionMap* _map;
  std::string _name;
  std::string _id;
  InputActionType _type;
  std::string _expectedControlType;
  bool _initialStateCheck;
  std::vector<InputBinding> _bindings;
  std::vector<std::shared_ptr<const Source>> _sources;
  float _lastValue = 0;
  Phase _phase = Phase::Waiting;
  bool _waitForRelease = false;
};

class InputActionAsset;

class InputActionMap {
 public:
  InputActionMap(std::string name, std::string id);
  ~InputActionMap();
  InputActionMap(const InputActionMap&) = delete;
  InputActionMap& operator=(const InputActionMap&) = delete;

  const std::string& name() const { return _name; }
  const std::string& id() const { return _id; }
  const std::vector<std::unique_ptr<InputAction>>& actions() const { return _actions; }
  /// nullptr when there is none of that name.
  InputAction* FindAction(const std::string& name) const;

  /// Starts listening; an action with an initial state check is performed at once if its control is held.
  void Enable();
  /// Stops listening; actions in progress are canceled.
  void Disable();
  bool enabled() const { return _enabled; }

  /// Re-reads every action of every enabled map (the input module calls this after each device event).
  static void UpdateEnabled();

 private:
  friend class InputActionAsset;
  std::string _name;
  std::string _id;
  std::vector<std::unique_ptr<InputAction>> _actions;
  bool _enabled = false;
};

class InputActionAsset {
 public:
  /// Throws InputActionError.
  static std::unique_ptr<InputActionAsset> FromJson(const nlohmann::json& description);
  static std::unique_ptr<InputActionAsset> FromJsonText(const std::string& text);

  const std::string& name() const { return _name; }
  const std::vector<std::unique_ptr<InputActionMap>>& actionMaps() const { return _maps; }
  /// nullptr when there is none of that name.
  InputActionMap* FindActionMap(const std::string& name) const;
  /// Every action of every map, in order.
  std::vector<InputAction*> actions() const;
  void Enable();
  void Disable();

 private:
  std::string _name;
  std::vector<std::unique_ptr<InputActionMap>> _maps;
};

}  // namespace engine
